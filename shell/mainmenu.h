// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu and the global keys.
#pragma once
#include <cstdint>

extern int16_t MenuChoice;
extern const char* const MenuTitles[10];

[[noreturn]] void RunMainMenu();

void ResetMainMenu();
