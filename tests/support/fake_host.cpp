// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/fake_host.h"

#include "pc/bios_keyboard.h"

// A queued key is delivered without moving the clock.
void FakeHost::Idle(bool keyWait, uint16_t untilTick) {
  ++idleCalls;
  if (keyWait && !keys.empty()) {
    PcPressKey(static_cast<uint8_t>(keys.front()), static_cast<uint8_t>(keys.front() >> 8));
    keys.erase(keys.begin());
    return;
  }
  // Unsigned 16-bit subtraction survives wrap-around: from 65530 to 4 is 10 ticks. A larger step
  // is cut to the deadline.
  uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(ticks));
  ticks += idleStep != 0 && idleStep < distance ? idleStep : distance;
}

void FakeHost::SpeakerChanged(bool on, uint16_t divisor) {
  speaker.push_back(on ? "on " + std::to_string(divisor) : "off");
}
