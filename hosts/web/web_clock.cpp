// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_clock.h"

#include <emscripten.h>

namespace {

constexpr uint64_t NanosecondsPerMillisecond = 1000000;

// The browser's local date and time: year, month, day, weekday, hour, minute, second and
// millisecond into fields; returns the milliseconds since local midnight.
// clang-format off
EM_JS(double, WebLocalTime, (int* fields), {
  const now = new Date();
  const values = [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getDay(),
                  now.getHours(), now.getMinutes(), now.getSeconds(), now.getMilliseconds()];
  for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
  return ((values[4] * 60 + values[5]) * 60 + values[6]) * 1000 + values[7];
});
// clang-format on

// Nanoseconds since local midnight, by the browser's clock (in whole milliseconds).
uint64_t LocalNanoseconds() {
  int fields[8];
  return static_cast<uint64_t>(WebLocalTime(fields)) * NanosecondsPerMillisecond;
}

}  // namespace

void WebClock::UseVirtual(const VirtualClock& start) {
  virtual_ = true;
  clock_ = start;
}

uint32_t WebClock::Ticks() const {
  if (virtual_) return ClockTicksToday(clock_);
  return TickCountOfDay(TicksAfterNanoseconds(LocalNanoseconds()));
}

PcDateTime WebClock::Now() const {
  if (virtual_) return ClockNow(clock_);
  int f[8];
  WebLocalTime(f);
  return PcDateTime{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7] / 10};
}

void WebClock::AdvanceTo(uint16_t untilTick) {
  if (!virtual_) return;
  clock_.ticks += ClockTicksUntil(clock_, untilTick);
}

int WebClock::MillisecondsUntil(uint16_t untilTick) const {
  const uint64_t now = LocalNanoseconds();
  const uint64_t deadline = TickDeadline(TicksAfterNanoseconds(now), untilTick);
  return static_cast<int>(MillisecondsUntilTicks(now, deadline));
}
