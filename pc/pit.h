// SPDX-License-Identifier: GPL-2.0-or-later
// The PC's timer chip and the BIOS tick count it drives. The chip counts at 1193182 Hz;
// channel 0 counts down from 65536, so the count advances 1193182/65536 (about 18.2) times a
// second, and the speaker's tone is the rate divided by channel 2's divisor. The BIOS goes
// back to 0 when the count reaches 0x1800B0 and the day changes: midnight by the count, which
// falls 0.15 s before the real one (a day holds 1573042.5 ticks).
//
// A host counts its ticks from one midnight on, as many as have passed (64 bits never wrap);
// TickCountOfDay is what the program reads.
#pragma once
#include <cstdint>

constexpr uint64_t PitInputHz = 1193182;
constexpr uint64_t PitCountsPerTick = 65536;
constexpr uint32_t TicksPerDay = 0x1800B0;
constexpr uint64_t NanosecondsPerSecond = 1000000000;

// Ticks that have passed after this many nanoseconds (rounded down), exactly.
uint64_t TicksAfterNanoseconds(uint64_t nanoseconds);
// The number of the first tick that begins at or after this many nanoseconds (rounded up).
uint64_t TicksAfterNanosecondsRoundedUp(uint64_t nanoseconds);
// The first moment, in nanoseconds, at which the count shows this many ticks (rounded up);
// the largest value for a count that lies beyond what 64 bits of nanoseconds can hold.
uint64_t NanosecondsUntilTicks(uint64_t ticks);

// The count the program reads, the day's: it goes back to 0 at midnight.
uint32_t TickCountOfDay(uint64_t ticks);
// Midnights passed.
uint64_t DaysOfTicks(uint64_t ticks);

// The tick at which a wait for the 16-bit untilTick, begun at tick `now`, ends: the distance
// is counted forward from now, so untilTick == now ends at once and now - 1 is the furthest
// deadline the count can name. A midnight on the way ends the wait there, since the program,
// which measures the distance from where its wait began, sees the count jump back and its
// time passed.
uint64_t TickDeadline(uint64_t now, uint16_t untilTick);
// Milliseconds to wait, rounded up, from nanoseconds `now` until the count shows `ticks`;
// 0 when it already does.
uint32_t MillisecondsUntilTicks(uint64_t now, uint64_t ticks);
