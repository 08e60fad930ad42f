// SPDX-License-Identifier: GPL-2.0-or-later
// The key wait: a blinking cursor, the clock, and the right-Shift key below the screen.
#pragma once
#include <cstdint>

extern bool CursorShown;
extern uint16_t LastTick;
// The field editor's insert mode; the cursor blinks as a full block while it is on.
extern bool InsertMode;

// Waits for a key with the cursor in cell (col, row); the key stays for ReadKey. Rows from
// 30 on are below the visible screen. The host's requests are served meanwhile.
void WaitForKey(uint8_t col, uint8_t row);

void ResetKeyWait();
