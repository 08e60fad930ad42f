// SPDX-License-Identifier: GPL-2.0-or-later
// The BIOS shift flags of the keys the window reports held and the lock states: the low
// byte as at 0040:0017, the high byte as INT 16h function 12h returns it in AH.
#pragma once
#include <cstdint>

struct HeldKeys {
  bool leftShift = false, rightShift = false;
  bool leftCtrl = false, rightCtrl = false;
  bool leftAlt = false, rightAlt = false;
  bool scrollLockKey = false, numLockKey = false, capsLockKey = false, sysReqKey = false;
  bool scrollLockOn = false, numLockOn = false, capsLockOn = false, insertOn = false;
};

uint16_t ShiftFlags(const HeldKeys& keys);
