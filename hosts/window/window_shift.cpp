// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_shift.h"

namespace {

// Packs the held keys and lock states into one 16-bit word, one bit per condition.
uint16_t Bit(bool set, int bit) { return set ? static_cast<uint16_t>(1u << bit) : 0; }

}  // namespace

uint16_t ShiftFlags(const HeldKeys& k) {
  // Ctrl and Alt appear twice, as either side in bits 2 and 3 and by side in bits 8 to 11: left
  // Ctrl alone gives 0x0104.
  return Bit(k.rightShift, 0) | Bit(k.leftShift, 1) | Bit(k.leftCtrl || k.rightCtrl, 2) |
         Bit(k.leftAlt || k.rightAlt, 3) | Bit(k.scrollLockOn, 4) | Bit(k.numLockOn, 5) |
         Bit(k.capsLockOn, 6) | Bit(k.insertOn, 7) | Bit(k.leftCtrl, 8) | Bit(k.leftAlt, 9) |
         Bit(k.rightCtrl, 10) | Bit(k.rightAlt, 11) | Bit(k.scrollLockKey, 12) |
         Bit(k.numLockKey, 13) | Bit(k.capsLockKey, 14) | Bit(k.sysReqKey, 15);
}
