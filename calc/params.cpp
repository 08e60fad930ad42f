// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/params.h"

#include <algorithm>
#include <iterator>

float ParamValue[41];
float ParamMin[38];
float ParamMax[38];

// Index 0 is unused in every table; the box tables carry the two boxes of the main menu
// as entries 10 and 11.
const int8_t CalcValueBase[10] = {0, -10, -8, -6, -2, 1, 5, 19, 24, 12};
const int8_t CalcLimitBase[10] = {0, -10, -8, -6, -1, -3, 3, 17, 21, 10};
const uint8_t CalcFreqIndex[10] = {0, 11, 18, 18, 21, 26, 28, 39, 40, 11};
const uint8_t CalcFirstRow[12] = {0, 21, 25, 24, 23, 24, 23, 20, 16, 20, 2, 12};
const uint8_t CalcBoxLeft[12] = {0, 53, 53, 53, 48, 48, 48, 50, 50, 53, 10, 22};
const uint8_t CalcBoxRight[12] = {0, 76, 76, 76, 76, 76, 76, 76, 76, 76, 69, 56};
const uint8_t CalcBoxBottom[12] = {0, 28, 28, 28, 28, 28, 28, 28, 28, 28, 4, 23};
const int8_t CalcLabelBase[10] = {0, -1, -6, 2, 1, -1, 5, 19, 23, 12};
const uint8_t CalcLimitColumn[10] = {0, 57, 57, 57, 55, 55, 55, 56, 56, 57};
const uint8_t CalcTitleColumn[10] = {0, 5, 1, 5, 5, 5, 8, 8, 7, 7};

int16_t CurrentCalc = 10;
float Wavelength = 0.0f;
float WavelengthMm = 0.0f;
bool DishTooSmall = false;

namespace {

constexpr float DefaultValues[] = {
    0.0f,
    2.0f, 0.0f, 15.0f, 2.0f, 11.0f,                  // corner options, waveguide, colour steps
    0.0f, 0.0f, 0.0f, 0.0f, 0.0f,                    // dish results
    1.296f, 10.0f, 5.0f, 0.5f, 1.25f, 250.0f,        // dish
    0.55f, 1.296f, 1.54f, 23.1f,                     // W2IMU horn, mesh leakage
    10.0f, 20.0f, 22.86f, 10.16f,                    // pyramidal horn
    20.0f, 10.0f, 20.0f,                             // conical horn
    0.435f, 12.0f, 10.0f, 14.55f,                    // helical
    300.0f, 10.0f, 10.0f, 20.0f, 0.0f, 17.0f, 3.0f,  // noise figure
    0.144f, 0.432f,                                  // discone, corner reflector
};

constexpr float DefaultMin[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0.1f, 1.0f, 1.0f, 0.251f, 1.0f, 1.0f, 0.52f, 0.1f, 1.0f, 1.0f,
    1.0f, 0.75f, 9.0f, 4.0f, 2.0f, 0.125f, 5.0f, 0.1f, 11.0f, 10.0f,
    3.0f, 0.01f, 1.0f, 0.0f, -273.0f, 0.0f, 0.1f,
};

constexpr float DefaultMax[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    50.0f, 100.0f, 1.0f, 1.0f, 1.0f, 2500.0f, 0.77f, 50.0f, 20.0f, 600.0f,
    310.0f, 50.0f, 30.0f, 315.0f, 170.0f, 5.0f, 35.0f, 50.0f, 17.83f, 999999.0f,
    1000000.0f, 60.0f, 100.0f, 30.0f, 1000.0f, 30.0f, 3.0f,
};

static_assert(std::size(DefaultValues) == std::size(ParamValue));
static_assert(std::size(DefaultMin) == std::size(ParamMin));
static_assert(std::size(DefaultMax) == std::size(ParamMax));

constexpr int16_t ConicalHorn = 5;
constexpr int DishDiameter = 12;
constexpr float LimitTolerance = 1.0005f;
constexpr float ConicalGuideWavelengths = 0.675f;

// Field row `row` of calculator c gets new limits, and its value is pulled back inside
// them when it lies more than the tolerance outside.
void SetLimitsOf(int16_t c, int16_t row, float min, float max) {
  if (c < 1 || c > 9) return;
  int j = CalcValueBase[c] + row;
  int k = CalcLimitBase[c] + row;
  if (j < 1 || j > 40 || k < 11 || k > 37) return;
  if (j == DishDiameter) DishTooSmall = ParamValue[DishDiameter] < min;
  ParamMin[k] = min;
  ParamMax[k] = max;
  // The conical horn's waveguide goes back to its default diameter whichever limit it
  // broke; the limits stored above stay as given.
  if (c == ConicalHorn) {
    min = static_cast<float>(static_cast<long double>(WavelengthMm) * ConicalGuideWavelengths);
    max = min;
  }
  if (static_cast<long double>(ParamMin[k]) / LimitTolerance > ParamValue[j]) ParamValue[j] = min;
  if (static_cast<long double>(ParamMax[k]) * LimitTolerance < ParamValue[j]) ParamValue[j] = max;
}

}  // namespace

void SetFieldLimits(int16_t row, float min, float max) { SetLimitsOf(CurrentCalc, row, min, max); }

void SetDishFieldLimits(int16_t row, float min, float max) { SetLimitsOf(1, row, min, max); }

void ResetParams() {
  std::copy(std::begin(DefaultValues), std::end(DefaultValues), ParamValue);
  std::copy(std::begin(DefaultMin), std::end(DefaultMin), ParamMin);
  std::copy(std::begin(DefaultMax), std::end(DefaultMax), ParamMax);
  CurrentCalc = 10;
  Wavelength = 0.0f;
  WavelengthMm = 0.0f;
  DishTooSmall = false;
}

// The tables hold their defaults from the moment the program is loaded.
[[maybe_unused]] static const bool ParamsLoaded = (ResetParams(), true);
