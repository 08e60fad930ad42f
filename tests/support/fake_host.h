// SPDX-License-Identifier: GPL-2.0-or-later
// A host for tests of the emulated PC alone: its clock moves only in Idle, by a set step
// or to the deadline, and it counts the calls.
#pragma once
#include <string>
#include <vector>

#include "pc/host.h"

class FakeHost : public PcHost {
 public:
  uint32_t Ticks() override { return ticks; }
  PcDateTime Now() override { return now; }
  void Idle(bool keyWait, uint16_t untilTick) override;
  void SpeakerChanged(bool on, uint16_t divisor) override;
  void BeforeModeChange(uint8_t newMode) override { modeChanges.push_back(newMode); }

  uint32_t ticks = 1000;
  PcDateTime now{2011, 7, 7, 4, 12, 0, 0, 0};
  // Each Idle moves the clock by idleStep ticks (0: straight to untilTick).
  uint32_t idleStep = 0;
  // Keys (character | scan << 8) handed over, one per key-wait Idle.
  std::vector<uint16_t> keys;
  int idleCalls = 0;
  std::vector<std::string> speaker;  // "on DIVISOR" / "off"
  std::vector<uint8_t> modeChanges;
};

// A helper run that ends after a few polls with an output.
class ShortRunHost : public FakeHost {
 public:
  PcHelperResult StartHelper(const PcHelperRequest&) override {
    return {PcHelperState::Running, "", ""};
  }
  PcHelperResult PollHelper() override {
    if (++polls < 4) return {PcHelperState::Running, "", ""};
    return {PcHelperState::Finished, "the output", ""};
  }
  int polls = 0;
};
