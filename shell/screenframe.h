// SPDX-License-Identifier: GPL-2.0-or-later
// Screen furniture shared by every screen: colours and palette layouts, boxes, the clock,
// the key wait with its blinking cursor, and the one-shot file status message.
#pragma once
#include <cstdint>

extern int16_t BackgroundStep, ForegroundStep;
extern const uint8_t BackgroundColours[16];
extern const uint8_t ForegroundColours[16];
extern uint8_t BackgroundRegister, ForegroundRegister;
extern bool CursorShown;
extern uint16_t LastTick;
extern bool FileStatusShown;

void SetColours(uint8_t command, uint8_t fg);
void SetPaletteRegister(uint8_t reg, uint8_t colour);
void DrawBox();
void ShowClock();
void WaitForKey(uint8_t col, uint8_t row);
void ShowFileStatus(uint8_t row);

void ResetScreenFrame();
