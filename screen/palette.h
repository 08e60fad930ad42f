// SPDX-License-Identifier: GPL-2.0-or-later
// The two user colours and the palette registers that show them. Screens draw with fixed
// colour numbers; swapping which register holds which colour gives the two layouts.
#pragma once
#include <cstdint>

extern int16_t BackgroundStep, ForegroundStep;
extern const uint8_t BackgroundColours[16];
extern const uint8_t ForegroundColours[16];
extern uint8_t BackgroundRegister, ForegroundRegister;

void SetPaletteRegister(uint8_t reg, uint8_t colour);

void ResetPalette();
