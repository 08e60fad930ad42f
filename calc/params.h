// SPDX-License-Identifier: GPL-2.0-or-later
// The table of design inputs with their limits, the per-calculator tables and the
// wavelength of the page frequency. Tables are indexed from the numbers the user sees.
#pragma once
#include <cstdint>

extern float ParamValue[41];   // 1..40
extern float ParamMin[38];     // 11..37
extern float ParamMax[38];

extern const int8_t CalcValueBase[10];
extern const int8_t CalcLimitBase[10];
extern const uint8_t CalcFreqIndex[10];
extern const uint8_t CalcFirstRow[12];
extern const uint8_t CalcBoxLeft[12];
extern const uint8_t CalcBoxRight[12];
extern const uint8_t CalcBoxBottom[12];
extern const int8_t CalcLabelBase[10];
extern const uint8_t CalcLimitColumn[10];
extern const uint8_t CalcTitleColumn[10];

extern int16_t CurrentCalc;
extern float Wavelength;
extern float WavelengthMm;
extern bool DishTooSmall;

void SetFieldLimits(int16_t row, float min, float max);
// SetFieldLimits for the dish page whichever page is current.
void SetDishFieldLimits(int16_t row, float min, float max);

void ResetParams();
