// SPDX-License-Identifier: GPL-2.0-or-later
// The page's PC clock: the browser's local time, or, when the address gives ?clock=, a
// virtual clock, which moves only through the program's timed waits.
#pragma once
#include <cstdint>

#include "hosts/common/virtual_clock.h"
#include "pc/host.h"

class WebClock {
 public:
  void UseVirtual(const VirtualClock& start);
  bool IsVirtual() const { return virtual_; }
  uint32_t Ticks() const;
  PcDateTime Now() const;
  // The virtual clock moves to untilTick (low 16 bits); the local one needs no moving.
  void AdvanceTo(uint16_t untilTick);
  // Milliseconds of the local clock until the tick counter reaches untilTick.
  int MillisecondsUntil(uint16_t untilTick) const;

 private:
  bool virtual_ = false;
  VirtualClock clock_;
};
