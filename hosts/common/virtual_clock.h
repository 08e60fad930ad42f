// SPDX-License-Identifier: GPL-2.0-or-later
// A clock that moves only when told to: the headless runner's, and the page's when its
// address sets one. Time is a count of BIOS ticks since midnight of the start day; the date
// and time of day are derived from it, so the same start and the same waits give the same
// times.
#pragma once
#include <cstdint>
#include <string>

#include "pc/host.h"
#include "pc/pit.h"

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
// Ticks from now to the end of a wait for untilTick (see TickDeadline).
uint32_t ClockTicksUntil(const VirtualClock& clock, uint16_t untilTick);
// Whether the date exists (1980..2099, the years DOS dates can hold).
bool ValidDate(int year, int month, int day);
// A clock starting at a local date and time written YYYY-MM-DDTHH:MM:SS; false when the
// text is not one (what it must be is ClockTextForm).
bool ParseClockText(const std::string& text, VirtualClock* clock);
extern const char* const ClockTextForm;
