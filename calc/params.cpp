// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/params.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "calc/maths.h"

// The tables hold their defaults from the moment the program is loaded.
// clang-format off
float ParamValue[] = {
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
    10.37f, 600.0f, 650.0f, 57.0f,                   // offset dish
    100.0f, 1.0f, 0.0f, 290.0f, 0.0f, 0.0f,          // receive system
};
// clang-format on

// clang-format off
float ParamMin[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0.1f, 1.0f, 1.0f, 0.251f, 1.0f, 1.0f, 0.52f, 0.1f, 1.0f, 1.0f,
    1.0f, 0.75f, 9.0f, 4.0f, 2.0f, 0.125f, 5.0f, 0.1f, 11.0f, 10.0f,
    3.0f, 0.01f, 1.0f, 0.0f, -273.0f, 0.0f, 0.1f,
    1.0f, 100.0f, 100.0f, 1.0f,
    1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};
// clang-format on

// clang-format off
float ParamMax[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    50.0f, 100.0f, 1.0f, 1.0f, 1.0f, 2500.0f, 0.77f, 50.0f, 20.0f, 600.0f,
    310.0f, 50.0f, 30.0f, 315.0f, 170.0f, 5.0f, 35.0f, 50.0f, 17.83f, 999999.0f,
    1000000.0f, 60.0f, 100.0f, 30.0f, 1000.0f, 30.0f, 3.0f,
    50.0f, 3000.0f, 4000.0f, 1000.0f,
    10000.0f, 50.0f, 10.0f, 400.0f, 1000.0f, 60.0f,
};
// clang-format on

int16_t CurrentCalc = MainScreen;
InputLayout CurrentInputs = {};
float WavelengthM = 0.0f;
float WavelengthMm = 0.0f;
bool DishTooSmall = false;

namespace {

// What the tables held at load, for a fresh start in the same process.
const std::array<float, std::size(ParamValue)> LoadedValues = std::to_array(ParamValue);
const std::array<float, std::size(ParamMin)> LoadedMin = std::to_array(ParamMin);
const std::array<float, std::size(ParamMax)> LoadedMax = std::to_array(ParamMax);

constexpr float LimitTolerance = 1.0005f;

}  // namespace

float& InputValue(const InputLayout& inputs, int16_t row) {
  return ParamValue[inputs.valueBase + row];
}
float& InputMin(const InputLayout& inputs, int16_t row) { return ParamMin[inputs.limitBase + row]; }
float& InputMax(const InputLayout& inputs, int16_t row) { return ParamMax[inputs.limitBase + row]; }

void SetFieldLimitsIn(const InputLayout& inputs, int16_t row, float min, float max) {
  if (inputs.firstRow == 0) return;
  const int j = inputs.valueBase + row;
  const int k = inputs.limitBase + row;
  if (j < 1 || j > LastParam || k < DishFrequencyLimit || k > ReceiveMeasuredSunLimit) return;
  float& value = ParamValue[j];
  if (j == DishDiameterParam) DishTooSmall = value < min;
  ParamMin[k] = min;
  ParamMax[k] = max;
  // The limits stored above stay as given whichever value the field goes back to.
  if (inputs.resetWavelengths != 0.0f) {
    min = static_cast<float>(static_cast<Real>(WavelengthMm) * inputs.resetWavelengths);
    max = min;
  }
  if (static_cast<Real>(ParamMin[k]) / LimitTolerance > value) value = min;
  if (static_cast<Real>(ParamMax[k]) * LimitTolerance < value) value = max;
}

void SetFieldLimits(int16_t row, float min, float max) {
  SetFieldLimitsIn(CurrentInputs, row, min, max);
}

void ResetParams() {
  std::copy(LoadedValues.begin(), LoadedValues.end(), ParamValue);
  std::copy(LoadedMin.begin(), LoadedMin.end(), ParamMin);
  std::copy(LoadedMax.begin(), LoadedMax.end(), ParamMax);
  CurrentCalc = MainScreen;
  CurrentInputs = {};
  WavelengthM = 0.0f;
  WavelengthMm = 0.0f;
  DishTooSmall = false;
}
