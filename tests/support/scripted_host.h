// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC's host for runs of the whole program that a test or a fuzz target
// steers key by key. Its clock moves only through the program's timed waits. At each wait
// for a key, once the blinking cursor has gone off (so that its cell reads as what it
// holds), AtKeyWait is called: it looks at the program, then gives the next key or ends
// the run with PcStopRun.
#pragma once
#include <cstdint>
#include <string>

#include "hosts/common/virtual_clock.h"
#include "pc/host.h"

struct ScriptedKey {
  uint8_t character = 0, scan = 0;
  bool rightShift = false;  // held until the program next reads a key, instead of a key
};
// The key that a veldran-headless key token (or RShift) names; false, with a message, for
// a token that is not one key.
bool ParseScriptedKey(const std::string& token, ScriptedKey* key, std::string* error);

class ScriptedHost : public PcHost {
 public:
  uint32_t Ticks() override;
  PcDateTime Now() override;
  void Idle(bool keyWait, uint16_t untilTick) final;

 protected:
  virtual void AtKeyWait() = 0;
  // After each timed wait, with the ticks the program has spent in them since the last key.
  virtual void AfterTimedWait(uint32_t /*ticksSinceKey*/) {}

  void GiveKey(const ScriptedKey& key);

 private:
  VirtualClock clock_ = ClockAt(2011, 7, 7, 12, 0, 0);  // the --clock of the random-key replays
  uint32_t ticksSinceKey_ = 0;
};
