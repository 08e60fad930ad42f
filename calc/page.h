// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator page: its key loop, the recalculation sequence and the field labels.
#pragma once
#include <cstdint>

extern bool FirstDraw;
extern bool W2imuScaled;
extern bool WaveguideMenuShown;
extern bool FrequencyOnlyInput;
extern int16_t CurrentRow;
extern int16_t FirstFieldRow;
extern int16_t PromptRow;
extern int16_t LimitColumn;
extern int16_t VeeAngleChoice;
extern int16_t LengthChoice;

void RunCalculatorPage();
// The pass of the page loop that draws the whole page: colours, title, full recalculation.
void DrawWholePage();
void Recalculate();
void DrawFieldLabels(bool toScreen);

void ResetPage();
