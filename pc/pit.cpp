// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/pit.h"

#include <limits>

namespace {

// A nanosecond count times the chip's rate needs up to 85 bits.
using Wide = unsigned __int128;
// The length of a tick in nanoseconds times PitInputHz. A tick is no whole number of nanoseconds,
// so keeping this product exact lets each conversion round only once, in its division.
constexpr Wide NanosecondCountsPerTick = static_cast<Wide>(PitCountsPerTick) * NanosecondsPerSecond;

}  // namespace

uint64_t TicksAfterNanoseconds(uint64_t nanoseconds) {
  // At most 2^64 x 1193182 / (65536 x 10^9): the quotient fits 64 bits.
  return static_cast<uint64_t>(static_cast<Wide>(nanoseconds) * PitInputHz /
                               NanosecondCountsPerTick);
}

uint64_t TicksAfterNanosecondsRoundedUp(uint64_t nanoseconds) {
  return static_cast<uint64_t>(
      (static_cast<Wide>(nanoseconds) * PitInputHz + NanosecondCountsPerTick - 1) /
      NanosecondCountsPerTick);
}

uint64_t NanosecondsUntilTicks(uint64_t ticks) {
  // Rounding up makes this the inverse of TicksAfterNanoseconds: unless the result is clamped, the
  // moment returned already counts as the tick, and one nanosecond before it (for ticks above 0)
  // still gives ticks - 1.
  const Wide nanoseconds =
      (static_cast<Wide>(ticks) * NanosecondCountsPerTick + PitInputHz - 1) / PitInputHz;
  constexpr uint64_t Largest = std::numeric_limits<uint64_t>::max();
  return nanoseconds > Largest ? Largest : static_cast<uint64_t>(nanoseconds);
}

uint32_t TickCountOfDay(uint64_t ticks) { return static_cast<uint32_t>(ticks % TicksPerDay); }

uint64_t DaysOfTicks(uint64_t ticks) { return ticks / TicksPerDay; }

uint64_t TickDeadline(uint64_t now, uint16_t untilTick) {
  const uint32_t today = TickCountOfDay(now);
  // The 16-bit subtraction wraps: with today's low word 0xFFF0 and untilTick 0x0010 the distance
  // is 0x20.
  const uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(today));
  const uint64_t midnight = now - today + TicksPerDay;
  return now + distance < midnight ? now + distance : midnight;
}

uint32_t MillisecondsUntilTicks(uint64_t now, uint64_t ticks) {
  const uint64_t start = NanosecondsUntilTicks(ticks);
  if (start <= now) return 0;
  // Dividing first and adding one for a remainder cannot overflow: 1500000 ns left gives 2 ms.
  const uint64_t milliseconds = (start - now) / 1000000 + ((start - now) % 1000000 != 0);
  constexpr uint32_t Longest = std::numeric_limits<uint32_t>::max();
  return milliseconds > Longest ? Longest : static_cast<uint32_t>(milliseconds);
}
