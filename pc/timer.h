// SPDX-License-Identifier: GPL-2.0-or-later
// The BIOS tick counter (word at 0040:006C, about 18.2 ticks a second) and the waits that
// replace the DOS program's polling loops.
#pragma once
#include <cstdint>

uint16_t ReadTickCounter();
// Sleeps until a key is waiting, the shift state changes, or the tick counter reaches
// untilTick (whichever comes first); may also return early.
void PcIdleUntilKeyOrTick(uint16_t untilTick);
// Sleeps until the tick counter reaches untilTick.
void PcIdleUntilTick(uint16_t untilTick);
