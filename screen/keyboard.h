// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard reading: characters upper-cased, the comma read as a point.
#pragma once
#include <cstdint>

extern uint8_t LastScan;

[[nodiscard]] uint8_t ReadKey();

void ResetKeyboard();
