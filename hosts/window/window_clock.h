// SPDX-License-Identifier: GPL-2.0-or-later
// The window program's clock: the BIOS tick counter (1193182/65536 ticks a second) runs from a
// monotonic clock, started at the local time of day so that it counts from midnight.
#pragma once
#include <cstdint>

#include "pc/host.h"

// Ticks that have passed after this many nanoseconds.
uint64_t TicksAfterNanoseconds(uint64_t nanoseconds);
// The first moment, in nanoseconds, at which the counter shows this many ticks.
uint64_t NanosecondsUntilTicks(uint64_t ticks);
// The tick count at which a wait for the 16-bit untilTick, begun at tick `now`, ends: the
// distance is counted forward from now, so untilTick == now ends at once and now - 1 is
// the furthest deadline the counter can name.
uint64_t TickDeadline(uint64_t now, uint16_t untilTick);
// Milliseconds to wait, rounded up, from nanoseconds `now` until the counter shows `ticks`;
// 0 when it already does.
uint32_t MillisecondsUntilTicks(uint64_t now, uint64_t ticks);

// Starts the counter at the current local time of day.
void StartWindowClock();
// Nanoseconds since the local midnight before StartWindowClock, by the monotonic clock: the
// counter does not jump when the wall clock is set, nor wrap at midnight during a run.
uint64_t WindowClockNanoseconds();
uint32_t WindowClockTicks();
PcDateTime WindowLocalTime();
