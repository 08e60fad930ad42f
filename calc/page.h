// SPDX-License-Identifier: GPL-2.0-or-later
// The state of the calculator page on the screen: the selected row, where its prompt and
// limits are, and the page's options.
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
// How many times a page has computed its results: the outputs' snapshot of the page is taken
// again when it moves.
extern uint32_t PageComputations;

// The last input row of every page, and the first column of the value field.
constexpr int16_t LastFieldRow = 26;
constexpr uint8_t ValueColumn = 68;

void ResetPage();
