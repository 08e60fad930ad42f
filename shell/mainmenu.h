// SPDX-License-Identifier: GPL-2.0-or-later
// The main screen and its menu of calculators.
#pragma once
#include <cstdint>

#include "screen/box.h"
extern int16_t MenuChoice;
// The title box and the box of the menu.
extern const BoxPlace MainTitleBox, MainMenuBox;
[[noreturn]] void RunMainMenu();

void ResetMainMenu();
