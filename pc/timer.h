// SPDX-License-Identifier: GPL-2.0-or-later
// The BIOS tick counter (word at 0040:006C, about 18.2 ticks a second) and the wait that
// replaces the DOS program's polling loop for it.
#pragma once
#include <cstdint>

#include "pc/host_interface.h"

uint16_t ReadTickCounter();
// Sleeps until the tick counter reaches untilTick.
void PcIdleUntilTick(uint16_t untilTick);
// The counter, read now, has reached untilTick in a wait that began at start: as many
// ticks have passed since start as lay between start and untilTick (the hosts use the same
// distance rule).
bool TickReached(uint16_t start, uint16_t untilTick);

// Power-on: the counter is the host's.
void TimerReset(PcHost* host);
