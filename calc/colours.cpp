// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/colours.h"

#include "calc/params.h"
#include "screen/clock.h"
#include "screen/keys.h"
#include "screen/palette.h"
#include "screen/text.h"

// Picks the two palette registers for the user colours or moves one colour a step, depending on
// the range command falls in, then loads both registers again. A step reuses the registers chosen
// earlier and leaves the screen contents alone.
void SetColours(uint8_t command, uint8_t fg) {
  if (command > 0x80) {
    // The mask wraps both ways: 15 + 1 gives 0, and 0 - 1 gives 15.
    ForegroundStep = static_cast<int16_t>((ForegroundStep + (command == ScanF11 ? 1 : -1)) & 15);
    ParamValue[ForegroundStepParam] = static_cast<float>(ForegroundStep);
  } else if (command > 0x40) {
    BackgroundStep = static_cast<int16_t>((BackgroundStep + (command == ScanF9 ? 1 : -1)) & 15);
    ParamValue[BackgroundStepParam] = static_cast<float>(BackgroundStep);
  } else {
    BackgroundRegister = command;
    ForegroundRegister = fg;
  }
  SetPaletteRegister(BackgroundRegister, BackgroundColours[BackgroundStep]);
  if (command < 4) {
    ClearWindow(BackgroundRegister, 0, 0, 79, 29);
    ShowClock();
  }
  SetPaletteRegister(ForegroundRegister, ForegroundColours[ForegroundStep]);
}
