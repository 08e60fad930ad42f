// SPDX-License-Identifier: GPL-2.0-or-later
// The headless runner's clock: it moves only when told to. Time is a count of BIOS ticks
// (1193182/65536 a second) since midnight of the start day; the date and time of day are
// derived from it, so the same start and the same waits give the same times.
#pragma once
#include <cstdint>

#include "pc/host.h"

constexpr uint32_t TicksPerDay = 0x1800B0;  // what the BIOS counts from midnight to midnight

struct VirtualClock {
  int year = 2000, month = 1, day = 1;  // the start day
  uint64_t ticks = 0;                   // since midnight of the start day
};

// A clock starting at this local date and time. The tick count is rounded up, so the
// time read back is never before the time given.
VirtualClock ClockAt(int year, int month, int day, int hour, int minute, int second);
// The BIOS tick counter: ticks since the current day's midnight.
uint32_t ClockTicksToday(const VirtualClock& clock);
PcDateTime ClockNow(const VirtualClock& clock);
// Whether the date exists (1980..2099, the years DOS dates can hold).
bool ValidDate(int year, int month, int day);
