// SPDX-License-Identifier: GPL-2.0-or-later
// The main screen and its menu of calculators.
#pragma once
#include <cstdint>

#include "screen/box.h"
extern int16_t MenuChoice;
// The main screen waits for its keys with the cursor below the screen in this column; its
// menu lines start in MenuColumn.
constexpr uint8_t MenuWaitColumn = 70;
constexpr uint8_t MenuColumn = 26;
// The screen row of menu line n (1..9).
int16_t MenuRow(int16_t n);
// The title box and the box of the menu.
extern const BoxPlace MainTitleBox, MainMenuBox;
[[noreturn]] void RunMainMenu();

void ResetMainMenu();
