// SPDX-License-Identifier: GPL-2.0-or-later
// The table of design inputs with their limits, the per-calculator tables and the
// wavelength of the page frequency. Tables are indexed from the numbers the user sees.
#pragma once
#include <cstdint>

extern float ParamValue[41];  // 1..40
extern float ParamMin[38];    // 11..37
extern float ParamMax[38];

// Parameters that more than one part of the program reads or writes.
enum SharedParam : int {
  VeeAngleParam = 1,  // the corner reflector's choices
  LengthParam = 2,
  WaveguideParam = 3,  // the pyramidal horn's guide
  ForegroundStepParam = 4,
  BackgroundStepParam = 5,
  DishFrequencyParam = 11,  // one design frequency, shown on the dish and the W2IMU page
  DishDiameterParam = 12,
  HornFrequencyParam = 18,
};

// Where a calculator page's input rows (firstRow..26) keep their values and limits, and where
// the limits of the selected row are shown.
struct InputLayout {
  int8_t valueBase;     // row r is ParamValue[valueBase + r]
  int8_t limitBase;     // and ParamMin/ParamMax[limitBase + r]
  uint8_t firstRow;     // 0: no calculator page
  uint8_t limitColumn;  // the lower limit; the upper follows limitStep columns on
  uint8_t limitStep;
  // Non-zero: a value found outside new limits goes back to this many wavelengths (in mm)
  // instead of to the limit it broke.
  float resetWavelengths = 0.0f;
};

// The input layout of the current page; the calculators layer sets it with CurrentCalc.
extern InputLayout CurrentInputs;
// The calculator on the screen (see calculators/calculator.h), or MainScreen.
extern int16_t CurrentCalc;
constexpr int16_t MainScreen = 10;
extern float Wavelength;
extern float WavelengthMm;
extern bool DishTooSmall;

// Row `row` of the current page gets new limits, and its value is pulled back inside them
// when it lies more than the tolerance outside.
void SetFieldLimits(int16_t row, float min, float max);
// The same for the rows of another page's layout (the dish's, whichever page is current).
void SetFieldLimitsIn(const InputLayout& inputs, int16_t row, float min, float max);

void ResetParams();
