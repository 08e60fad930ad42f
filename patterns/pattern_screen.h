// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern screen: the planes of a report in dB against angle, its figures beside them,
// and for a feed its dish efficiency against F/D.
#pragma once
#include <cstdint>

#include "patterns/report.h"

// Draws the whole screen.
void DrawPatternScreen(const PatternReport& report);
// Draws the screen and waits for Esc or F4 (the result is 0) or Alt+X (the result is its
// scan code, for the caller to end the program with). The caller redraws what was there.
uint8_t RunPatternScreen(const PatternReport& report);
