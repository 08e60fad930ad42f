// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/palette.h"

#include "pc/bios_video.h"

int16_t BackgroundStep = 11, ForegroundStep = 2;
const uint8_t BackgroundColours[16] = {0x00, 0x01, 0x14, 0x04, 0x15, 0x05, 0x38, 0x30,
                                       0x18, 0x08, 0x28, 0x11, 0x31, 0x21, 0x29, 0x39};
const uint8_t ForegroundColours[16] = {0x18, 0x02, 0x2A, 0x23, 0x20, 0x04, 0x1C, 0x05,
                                       0x01, 0x11, 0x21, 0x19, 0x29, 0x2B, 0x15, 0x1D};
uint8_t BackgroundRegister = 0, ForegroundRegister = 0;

void SetPaletteRegister(uint8_t reg, uint8_t colour) {
  BiosSetPaletteRegister(reg, colour);
  // Setting a register other than 0 also reapplies the border from BackgroundStep, which must
  // therefore be a valid index, 0 to 15, even when another colour is being changed.
  if (reg != 0) BiosSetBorderColour(BackgroundColours[BackgroundStep]);
}

// Puts back the variables only; the palette itself changes when SetPaletteRegister is next called.
void ResetPalette() {
  BackgroundStep = 11;
  ForegroundStep = 2;
  BackgroundRegister = 0;
  ForegroundRegister = 0;
}
