// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/timer.h"

#include "pc/fault.h"

namespace {

// Waits on the low 16 bits of the host's tick count, calling Idle until TickReached holds; while
// no host is set, the counter reads 0 and a wait returns at once.
PcHost* Host = nullptr;

}  // namespace

uint16_t ReadTickCounter() {
  if (Host == nullptr) return 0;
  PcTrapsOff off;
  return static_cast<uint16_t>(Host->Ticks());
}

bool TickReached(uint16_t start, uint16_t untilTick) {
  // Both differences wrap at 16 bits: from 65530 to 4 is 10 ticks.
  uint16_t distance = static_cast<uint16_t>(untilTick - start);
  uint16_t passed = static_cast<uint16_t>(ReadTickCounter() - start);
  return passed >= distance;
}

void PcIdleUntilTick(uint16_t untilTick) {
  if (Host == nullptr) return;
  uint16_t start = ReadTickCounter();
  while (!TickReached(start, untilTick)) {
    PcTrapsOff off;
    Host->Idle(false, untilTick);
  }
}

void TimerReset(PcHost* host) { Host = host; }
