// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/scripted_host.h"

#include <vector>

#include "hosts/headless/tokens.h"
#include "pc/bios_keyboard.h"
#include "pc/fault.h"
#include "screen/keywait.h"

namespace {

// The cursor blinks every 3 ticks: a key wait that ends sooner is the cursor going off.
constexpr uint16_t BlinkTicks = 3;
constexpr uint16_t RightShiftFlag = 0x0001;

}  // namespace

bool ParseScriptedKey(const std::string& token, ScriptedKey* key, std::string* error) {
  std::vector<Token> tokens;
  if (!ParseToken(token, &tokens, error)) return false;
  // A token may parse into several keys or into something else; *key is written only after this
  // check, so a rejected token leaves it as it was.
  if (tokens.size() != 1 ||
      (tokens[0].kind != Token::Kind::Key && tokens[0].kind != Token::Kind::RightShift)) {
    *error = "not one key";
    return false;
  }
  *key =
      ScriptedKey{tokens[0].character, tokens[0].scan, tokens[0].kind == Token::Kind::RightShift};
  return true;
}

uint32_t ScriptedHost::Ticks() { return ClockTicksToday(clock_); }

PcDateTime ScriptedHost::Now() { return ClockNow(clock_); }

void ScriptedHost::Idle(bool keyWait, uint16_t untilTick) {
  // Tick numbers are 16 bits and wrap, and the unsigned difference stays right across the wrap:
  // from 0xFFFE to 0x0003 is 5 ticks.
  const uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(Ticks()));
  if (!keyWait) {
    clock_.ticks += distance;
    ticksSinceKey_ += distance;
    AfterTimedWait(ticksSinceKey_);
    return;
  }
  // Blink waits move the clock but are left out of ticksSinceKey_, so the count handed to
  // AfterTimedWait holds timed waits alone.
  if (CursorShown && distance <= BlinkTicks) {
    clock_.ticks += distance;
    return;
  }
  AtKeyWait();
}

void ScriptedHost::GiveKey(const ScriptedKey& key) {
  // Restarts the count for either kind of key, so the next timed wait reports its own length
  // first.
  ticksSinceKey_ = 0;
  if (key.rightShift) {
    PcHoldShiftUntilKeyRead(RightShiftFlag);
  } else {
    PcPressKey(key.character, key.scan);
  }
}
