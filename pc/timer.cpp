// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/timer.h"

#include "pc/bios_keyboard.h"
#include "pc/fault.h"
#include "pc/host.h"

namespace {

// The counter has reached untilTick once as many ticks have passed since start as lay
// between start and untilTick; the same distance rule as the hosts use.
bool Reached(uint16_t start, uint16_t untilTick) {
  uint16_t distance = static_cast<uint16_t>(untilTick - start);
  uint16_t passed = static_cast<uint16_t>(ReadTickCounter() - start);
  return passed >= distance;
}

}  // namespace

uint16_t ReadTickCounter() {
  PcHost* host = PcCurrentHost();
  if (host == nullptr) return 0;
  PcTrapsOff off;
  return static_cast<uint16_t>(host->Ticks());
}

void PcIdleUntilKeyOrTick(uint16_t untilTick) {
  PcHost* host = PcCurrentHost();
  if (host == nullptr) return;
  uint16_t start = ReadTickCounter();
  uint16_t shift = PcShiftState();
  while (PcKeysWaiting() == 0 && PcShiftState() == shift && !PcBreakRequested() &&
         !Reached(start, untilTick)) {
    PcTrapsOff off;
    host->Idle(true, untilTick);
  }
}

void PcIdleUntilTick(uint16_t untilTick) {
  PcHost* host = PcCurrentHost();
  if (host == nullptr) return;
  uint16_t start = ReadTickCounter();
  while (!Reached(start, untilTick)) {
    PcTrapsOff off;
    host->Idle(false, untilTick);
  }
}
