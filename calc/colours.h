// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the layout of the two user colours and stepping through them; the steps are
// kept as parameters 4 and 5, so the configuration file saves them.
#pragma once
#include <cstdint>

// command 0..3: the background register, with fg the foreground register (page layout 0, 3;
// main screen 3, 0), then the screen cleared; ScanF9/F10 step the background, ScanF11/F12
// the foreground colour.
void SetColours(uint8_t command, uint8_t fg);
