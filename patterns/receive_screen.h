// SPDX-License-Identifier: GPL-2.0-or-later
// The receiving station's screen (F4 on the noise-figure page): the dish, feed, mesh and
// receiver the pages hold, the station's own inputs in a box, and its G/T with the sun and
// moon noise it should show.
#pragma once
#include <cstdint>
#include <string>

#include "patterns/receive_system_page.h"

// The box's inputs as they stand.
ReceiveSystemEntries ReceiveEntries();

// Draws the screen and takes its box's keys until Esc or F4 (the result is 0) or Alt+X (the
// result is its scan code, for the caller to end the program with). The caller redraws what
// was there.
uint8_t RunReceiveSystemScreen();

// The station of the pages with the box's inputs, as the pattern file's text. False, with
// why, when the dish page's results are not usable.
bool ReceiveSystemText(std::string* text, std::string* why);

void ResetReceiveSystemScreen();
