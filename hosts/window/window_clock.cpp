// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_clock.h"

#include <chrono>
#include <ctime>

namespace {

// The counter is this pair: a monotonic instant and the nanoseconds since local midnight at that
// same instant. StartWindowClock sets both, and later readings add the monotonic time elapsed, so
// they have no meaning before it has run.
std::chrono::steady_clock::time_point ClockStart;
uint64_t NanosecondsAtStart = 0;

std::tm LocalCalendar(std::time_t seconds) {
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return calendar;
}

}  // namespace

void StartWindowClock() {
  // The two clocks are read one right after the other, so that both stand for the same moment;
  // work between them would make the counter lag.
  auto wall = std::chrono::system_clock::now();
  ClockStart = std::chrono::steady_clock::now();
  auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(wall.time_since_epoch());
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  std::tm calendar = LocalCalendar(static_cast<std::time_t>(seconds.count()));
  uint64_t sinceMidnight =
      static_cast<uint64_t>(calendar.tm_hour * 3600 + calendar.tm_min * 60 + calendar.tm_sec);
  // The part of a second that the calendar drops is added back: a start at 01:02:03.5 gives 3723 s
  // and 500,000,000 ns, together 3,723,500,000,000.
  NanosecondsAtStart =
      sinceMidnight * NanosecondsPerSecond + static_cast<uint64_t>((sinceEpoch - seconds).count());
}

uint64_t WindowClockNanoseconds() {
  auto elapsed = std::chrono::steady_clock::now() - ClockStart;
  return NanosecondsAtStart +
         static_cast<uint64_t>(
             std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
}

// Reads the wall clock afresh at each call, so unlike the counter it follows a clock that is set
// while the program runs.
PcDateTime WindowLocalTime() {
  auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  std::tm calendar = LocalCalendar(static_cast<std::time_t>(seconds.count()));
  PcDateTime now{};
  now.year = calendar.tm_year + 1900;
  now.month = calendar.tm_mon + 1;
  now.day = calendar.tm_mday;
  now.dayOfWeek = calendar.tm_wday;
  now.hour = calendar.tm_hour;
  now.minute = calendar.tm_min;
  now.second = calendar.tm_sec;
  // Cut, not rounded: 987 ms gives 98, and 999 ms gives 99, so the value stays below 100.
  now.hundredths = static_cast<int>((sinceEpoch - seconds).count() / 10);
  return now;
}
