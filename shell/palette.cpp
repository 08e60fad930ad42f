// SPDX-License-Identifier: GPL-2.0-or-later
// The two user colours and the palette registers that show them. Screens draw with fixed
// colour numbers; swapping which register holds which colour gives the two layouts.
#include "calc/params.h"
#include "pc/bios_video.h"
#include "screen/text.h"
#include "shell/screenframe.h"

// SetColours takes two sorts of command: a function key's scan code moves a step, the index into a
// 16-entry colour table, and a small number names the background's register, with fg naming the
// foreground's. Both registers are then loaded again, so a colour step shows without redrawing; a
// command below 4 also clears the screen.
int16_t BackgroundStep = 11, ForegroundStep = 2;

const uint8_t BackgroundColours[16] = {0x00, 0x01, 0x14, 0x04, 0x15, 0x05, 0x38, 0x30,
                                       0x18, 0x08, 0x28, 0x11, 0x31, 0x21, 0x29, 0x39};
const uint8_t ForegroundColours[16] = {0x18, 0x02, 0x2A, 0x23, 0x20, 0x04, 0x1C, 0x05,
                                       0x01, 0x11, 0x21, 0x19, 0x29, 0x2B, 0x15, 0x1D};

uint8_t BackgroundRegister = 0, ForegroundRegister = 0;

namespace {
constexpr uint8_t KeyF9 = 0x43, KeyF11 = 0x85;
}

void SetColours(uint8_t command, uint8_t fg) {
  if (command > 0x80) {
    // The mask wraps both ways: 15 + 1 = 16 gives 0, and 0 - 1 = -1 gives 15.
    ForegroundStep = int16_t((ForegroundStep + (command == KeyF11 ? 1 : -1)) & 15);
    ParamValue[4] = float(ForegroundStep);
  } else if (command > 0x40) {
    BackgroundStep = int16_t((BackgroundStep + (command == KeyF9 ? 1 : -1)) & 15);
    ParamValue[5] = float(BackgroundStep);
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

void SetPaletteRegister(uint8_t reg, uint8_t colour) {
  BiosSetPaletteRegister(reg, colour);
  // The border follows the background colour. Both layouts use one register other than 0, so each
  // SetColours call reaches this once.
  if (reg != 0) BiosSetBorderColour(BackgroundColours[BackgroundStep]);
}
