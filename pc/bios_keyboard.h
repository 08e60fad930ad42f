// SPDX-License-Identifier: GPL-2.0-or-later
// The BIOS keyboard services (INT 16h). A key is its character code in the low byte and
// its scan code in the high byte, as a 101/102-key keyboard's BIOS reports it.
#pragma once
#include <cstdint>

#include "pc/host_interface.h"

[[nodiscard]] uint16_t BiosReadKey();  // 10h: waits (idling the host) for a key and removes it
bool BiosKeyWaiting(uint16_t* key);    // 11h: a key is waiting; it stays in the buffer
uint16_t BiosShiftState();             // 12h: AL shift flags (bit 0 right Shift), AH extended flags
[[nodiscard]] bool BiosStoreKey(uint8_t character,
                                uint8_t scan);  // 05h: false when the buffer is full

// Sleeps until a key is waiting, the shift state changes, a break is requested, the host posts
// a request (host_requests.h), or the tick counter reaches untilTick (whichever comes first);
// may also return early.
void PcIdleUntilKeyOrTick(uint16_t untilTick);

// Host side: a key pressed, and the shift state that is held.
void PcPressKey(uint8_t character, uint8_t scan);
void PcSetShiftState(uint16_t flags);
// The right Shift (or other flags) held only until the program has read its next key.
void PcHoldShiftUntilKeyRead(uint16_t flags);
// Keys in the buffer and the shift state, as the host's idle loop sees them.
int PcKeysWaiting();
uint16_t PcShiftState();
// Ctrl+Break: the program ends with code 255 at its next keyboard or DOS call.
void PcPressBreak();

// Power-on: empty buffer, nothing held; the waits idle host.
void BiosKeyboardReset(PcHost* host);
