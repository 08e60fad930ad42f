// SPDX-License-Identifier: GPL-2.0-or-later
// The tick arithmetic every host runs on: its edges, and what the count does at midnight.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "hosts/common/virtual_clock.h"
#include "pc/pit.h"

namespace {

constexpr uint64_t Second = 1000000000;
constexpr uint64_t Largest = std::numeric_limits<uint64_t>::max();

// The count reaches 0x1800B0 = 1573040 at 1573040 x 65536 x 10^9 / 1193182 ns
// = 86399853031641.4 ns, 0.147 s before the day's 86400 s are over.
constexpr uint64_t CountMidnight = 86399853031642;

TEST(TickCount, GoesBackToZeroAtMidnight) {
  struct Case {
    uint64_t nanoseconds;
    uint32_t count;  // what the program reads
  } cases[] = {
      {0, 0},
      {CountMidnight - 1, 1573039},
      {CountMidnight, 0},
      {86400 * Second, 2},   // 86400 x 1193182 / 65536 = 1573042.5 ticks
      {86401 * Second, 20},  // 1573060.9 ticks
      {2 * CountMidnight, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TickCountOfDay(TicksAfterNanoseconds(c.nanoseconds)), c.count) << c.nanoseconds;
  }
  EXPECT_EQ(DaysOfTicks(TicksPerDay - 1), 0u);
  EXPECT_EQ(DaysOfTicks(TicksPerDay), 1u);
}

TEST(TickCount, TheLastTicksOf64BitsOfNanosecondsAreExact) {
  // (2^64 - 1) x 1193182 / (65536 x 10^9) = 335850875661.98: the last tick that begins
  // within 64 bits of nanoseconds; the next one would begin after them.
  constexpr uint64_t LastTick = 335850875661;
  EXPECT_EQ(TicksAfterNanoseconds(Largest), LastTick);
  EXPECT_LT(NanosecondsUntilTicks(LastTick), Largest);
  EXPECT_EQ(TicksAfterNanoseconds(NanosecondsUntilTicks(LastTick)), LastTick);
  EXPECT_EQ(NanosecondsUntilTicks(LastTick + 1), Largest);
  EXPECT_EQ(NanosecondsUntilTicks(Largest), Largest);
  // 1 s = 18.2065 ticks: the 19th tick is the first from one second on.
  EXPECT_EQ(TicksAfterNanoseconds(Second), 18u);
  EXPECT_EQ(TicksAfterNanosecondsRoundedUp(Second), 19u);
  // Tick 19 begins at 19 x 65536 x 10^9 / 1193182 = 1043582621.9 ns.
  EXPECT_EQ(TicksAfterNanosecondsRoundedUp(1043582621), 19u);
  EXPECT_EQ(TicksAfterNanosecondsRoundedUp(1043582622), 20u);
}

TEST(TickCount, AWaitEndsAtItsTickOrAtMidnightWhicheverComesFirst) {
  struct Case {
    uint64_t now;
    int untilAhead;  // untilTick relative to the day's count at now
    uint64_t deadline;
  } cases[] = {
      {100, 5, 105},
      {100, 0, 100},
      {100, -1, 100 + 65535},
      {TicksPerDay - 2, 1, TicksPerDay - 1},
      {TicksPerDay - 2, 2, TicksPerDay},
      {TicksPerDay - 2, 5, TicksPerDay},
      {TicksPerDay - 2, -1, TicksPerDay},
      {TicksPerDay + 3, 4, TicksPerDay + 7},  // the next day counts from 0 again
  };
  for (const Case& c : cases) {
    const uint16_t until = static_cast<uint16_t>(TickCountOfDay(c.now) + c.untilAhead);
    EXPECT_EQ(TickDeadline(c.now, until), c.deadline) << c.now << " " << c.untilAhead;
  }
}

TEST(TickCount, MillisecondsUntilATickAreRoundedUpAndNeverOverflow) {
  // Tick 19 begins at 19 x 65536 x 10^9 / 1193182 = 1043582621.9 ns.
  EXPECT_EQ(MillisecondsUntilTicks(0, 19), 1044u);
  EXPECT_EQ(MillisecondsUntilTicks(1043582621, 19), 1u);
  EXPECT_EQ(MillisecondsUntilTicks(1043582622, 19), 0u);
  EXPECT_EQ(MillisecondsUntilTicks(0, Largest), std::numeric_limits<uint32_t>::max());
}

TEST(VirtualClock, AWaitAcrossMidnightEndsThereAndTheDateMovesOn) {
  // 23:59:59 is 86399 s: ceil(86399 x 1193182 / 65536) = tick 1573025, 15 before midnight.
  VirtualClock clock = ClockAt(2011, 7, 7, 23, 59, 59);
  ASSERT_EQ(clock.ticks, 1573025u);
  const uint16_t until = static_cast<uint16_t>(ClockTicksToday(clock) + 100);
  EXPECT_EQ(ClockTicksUntil(clock, until), 15u);
  clock.ticks += ClockTicksUntil(clock, until);
  EXPECT_EQ(ClockTicksToday(clock), 0u);
  const PcDateTime now = ClockNow(clock);
  EXPECT_EQ(std::vector<int>(
                {now.year, now.month, now.day, now.hour, now.minute, now.second, now.hundredths}),
            std::vector<int>({2011, 7, 8, 0, 0, 0, 0}));
}

}  // namespace
