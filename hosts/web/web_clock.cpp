// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_clock.h"

#include <emscripten.h>

#include "hosts/web/web_pit.h"

namespace {

constexpr long double TicksPerMillisecond = PitInputHz / 65536.0L / 1000.0L;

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

}  // namespace

void WebClock::UseVirtual(const VirtualClock& start) {
  virtual_ = true;
  clock_ = start;
}

uint32_t WebClock::Ticks() const {
  if (virtual_) return ClockTicksToday(clock_);
  int fields[8];
  long double ticks = static_cast<long double>(WebLocalTime(fields)) * TicksPerMillisecond;
  uint32_t today = static_cast<uint32_t>(ticks);
  return today < TicksPerDay ? today : TicksPerDay - 1;
}

PcDateTime WebClock::Now() const {
  if (virtual_) return ClockNow(clock_);
  int f[8];
  WebLocalTime(f);
  return PcDateTime{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7] / 10};
}

void WebClock::AdvanceTo(uint16_t untilTick) {
  if (!virtual_) return;
  clock_.ticks += static_cast<uint16_t>(untilTick - static_cast<uint16_t>(Ticks()));
}

int WebClock::MillisecondsUntil(uint16_t untilTick) const {
  uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(Ticks()));
  return static_cast<int>(static_cast<long double>(distance) / TicksPerMillisecond) + 1;
}
