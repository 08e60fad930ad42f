// SPDX-License-Identifier: GPL-2.0-or-later
// The keys the program acts on: characters, and the scan codes of the extended keys as the
// keyboard BIOS reports them (ReadKey leaves the scan code of the last key in LastScan).
#pragma once
#include <cstdint>

constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyEsc = 27;
// The character the key wait stores for a held right Shift below the visible screen.
constexpr uint8_t KeyRightShift = 0x1F;

// An extended key (function and cursor keys) comes as character 0, or 0xE0 from the grey
// cursor block; its scan code says which key it is.
constexpr bool IsExtendedKey(uint8_t ch) { return ch == 0 || ch == 0xE0; }

enum ScanCode : uint8_t {
  ScanAltX = 0x2D,
  ScanF1 = 0x3B,
  ScanF3 = 0x3D,
  ScanF4 = 0x3E,
  ScanF6 = 0x40,
  ScanF7 = 0x41,
  ScanF8 = 0x42,
  ScanF9 = 0x43,
  ScanF10 = 0x44,
  ScanHome = 0x47,
  ScanUp = 0x48,
  ScanPageUp = 0x49,
  ScanLeft = 0x4B,
  ScanRight = 0x4D,
  ScanEnd = 0x4F,
  ScanDown = 0x50,
  ScanPageDown = 0x51,
  ScanInsert = 0x52,
  ScanDelete = 0x53,
  ScanAltF2 = 0x69,
  ScanAltF5 = 0x6C,
  ScanF11 = 0x85,
  ScanF12 = 0x86,
};
