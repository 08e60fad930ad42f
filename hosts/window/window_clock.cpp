// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_clock.h"

#include <chrono>
#include <ctime>

#include "hosts/window/window_pit.h"

namespace {

constexpr uint64_t TickDivisor = 65536;
constexpr uint64_t NanosecondsPerSecond = 1000000000;

std::chrono::steady_clock::time_point ClockStart;
uint64_t NanosecondsAtStart = 0;

std::tm LocalCalendar(std::time_t seconds) {
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return calendar;
}

}  // namespace

// ticks = ns * PitInputHz / (TickDivisor * 1e9), split so that no product overflows 64 bits.
uint64_t TicksAfterNanoseconds(uint64_t nanoseconds) {
  uint64_t seconds = nanoseconds / NanosecondsPerSecond;
  uint64_t rest = nanoseconds % NanosecondsPerSecond;
  uint64_t scaled = seconds * PitInputHz;
  uint64_t whole = scaled / TickDivisor;
  uint64_t part = scaled % TickDivisor;
  return whole +
         (part * NanosecondsPerSecond + rest * PitInputHz) / (TickDivisor * NanosecondsPerSecond);
}

// ns = ceil(ticks * TickDivisor * 1e9 / PitInputHz), split the same way.
uint64_t NanosecondsUntilTicks(uint64_t ticks) {
  uint64_t scaled = ticks * TickDivisor;
  uint64_t seconds = scaled / PitInputHz;
  uint64_t part = scaled % PitInputHz;
  return seconds * NanosecondsPerSecond +
         (part * NanosecondsPerSecond + PitInputHz - 1) / PitInputHz;
}

uint64_t TickDeadline(uint64_t now, uint16_t untilTick) {
  return now + static_cast<uint16_t>(untilTick - static_cast<uint16_t>(now));
}

uint32_t MillisecondsUntilTicks(uint64_t now, uint64_t ticks) {
  uint64_t start = NanosecondsUntilTicks(ticks);
  if (start <= now) return 0;
  return static_cast<uint32_t>((start - now + 999999) / 1000000);
}

void StartWindowClock() {
  auto wall = std::chrono::system_clock::now();
  ClockStart = std::chrono::steady_clock::now();
  auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(wall.time_since_epoch());
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
  std::tm calendar = LocalCalendar(static_cast<std::time_t>(seconds.count()));
  uint64_t sinceMidnight =
      static_cast<uint64_t>(calendar.tm_hour * 3600 + calendar.tm_min * 60 + calendar.tm_sec);
  NanosecondsAtStart =
      sinceMidnight * NanosecondsPerSecond + static_cast<uint64_t>((sinceEpoch - seconds).count());
}

uint64_t WindowClockNanoseconds() {
  auto elapsed = std::chrono::steady_clock::now() - ClockStart;
  return NanosecondsAtStart +
         static_cast<uint64_t>(
             std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
}

uint32_t WindowClockTicks() {
  return static_cast<uint32_t>(TicksAfterNanoseconds(WindowClockNanoseconds()));
}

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
  now.hundredths = static_cast<int>((sinceEpoch - seconds).count() / 10);
  return now;
}
