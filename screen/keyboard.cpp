// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/keyboard.h"

#include "pc/bios_keyboard.h"

uint8_t LastScan = 0;

uint8_t ReadKey() {
  uint16_t key = BiosReadKey();
  uint8_t ch = static_cast<uint8_t>(key & 0xFF);
  if (ch == ',') ch = '.';
  if (ch >= 'a' && ch <= 'z') ch = static_cast<uint8_t>(ch - 'a' + 'A');
  // The scan code is kept for ordinary characters too, and lasts only until the next ReadKey, so
  // test it before reading again.
  LastScan = static_cast<uint8_t>(key >> 8);
  return ch;
}

void ResetKeyboard() { LastScan = 0; }
