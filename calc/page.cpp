// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/page.h"

// Defines the page state as globals with their start-up values; ResetPage puts the same values
// back, so a default changed in one place has to be changed in the other.
bool FirstDraw = true;
bool W2imuScaled = true;
bool WaveguideMenuShown = false;
bool FrequencyOnlyInput = false;
int16_t CurrentRow = 0;
int16_t FirstFieldRow = 0;
int16_t PromptRow = 0;
int16_t LimitColumn = 0;
int16_t VeeAngleChoice = 2;
int16_t LengthChoice = 0;
uint32_t PageComputations = 0;

void ResetPage() {
  FirstDraw = true;
  W2imuScaled = true;
  WaveguideMenuShown = false;
  FrequencyOnlyInput = false;
  CurrentRow = 0;
  FirstFieldRow = 0;
  PromptRow = 0;
  LimitColumn = 0;
  VeeAngleChoice = 2;
  LengthChoice = 0;
  PageComputations = 0;
}
