// SPDX-License-Identifier: GPL-2.0-or-later
// The window program's clock: the BIOS tick counter runs from a monotonic clock, started at
// the local time of day so that it counts from midnight (the tick arithmetic is pc/pit.h's).
#pragma once
#include <cstdint>

#include "pc/host.h"
#include "pc/pit.h"

// Starts the counter at the current local time of day.
void StartWindowClock();
// Nanoseconds since the local midnight before StartWindowClock, by the monotonic clock: the
// counter does not jump when the wall clock is set; it goes back to 0 at each midnight of
// its own count.
uint64_t WindowClockNanoseconds();
PcDateTime WindowLocalTime();
