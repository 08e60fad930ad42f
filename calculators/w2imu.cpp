// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/w2imu.h"

#include <cmath>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "pc/portable.h"
#include "screen/colours.h"
#include "screen/text.h"

// clang-format off
const char* const W2imuSketchLabels[10] = {
    "Probe L",    "< End cap", "N connector", "Angle",        "Diameter B",
    "Length B",   "Diameter A", "Length A",   "Probe length", "Probe position"};
// clang-format on

namespace {

// Entries 2..8 of the design (angle, diameter B, length B, diameter A, length A, probe length,
// probe position), in wavelengths; the angle is kept as degrees / WavelengthMm.
float W2imuDims[9];
W2imuResults Results;

// The published design in hundredths, entries 2..8 as in W2imuDims.
const int16_t W2imuBookTable[9] = {0, 0, 3000, 130, 136, 71, 80, 23, 35};

struct W2imuValuePlace {
  uint8_t col, row;
  NumberFormat format;
};
// clang-format off
const W2imuValuePlace W2imuValuePlaces[9] = {
    {0, 0, LowLimitFormat}, {0, 0, LowLimitFormat}, {43, 4, DegreesFormat}, {13, 12, MmFormat},
    {17, 21, MmFormat},     {51, 12, MmFormat},     {58, 17, MmFormat},     {70, 9, MmFormat},
    {61, 4, MmFormat}};
// clang-format on

// A damaged configuration file can hold any F/D; below about 0.5178 the TM mode of
// section B is cut off and the length formula has no answer. The field's own limits keep
// every value the editor accepts, so out-of-range values are pulled back to them.
float W2imuFormulaFd() {
  float& fd = ParamValue[W2imuFdParam];
  if (!(fd >= ParamMin[W2imuFdLimit])) fd = ParamMin[W2imuFdLimit];
  if (fd > ParamMax[W2imuFdLimit]) fd = ParamMax[W2imuFdLimit];
  return fd;
}

// Reciprocal guide wavelength (per metre) of a mode whose cut-off is cutoffFactor x DB.
Real GuideWaveNumber(float cutoffFactor, float diameterB, float wavelength) {
  Real ratio = 1.0L / (static_cast<Real>(cutoffFactor) * diameterB);
  return 1.0L / (static_cast<Real>(wavelength) / std::sqrt(1.0L - ratio * ratio));
}

}  // namespace

W2imuFormula DesignW2imuFormula(float fd, float wavelength) {
  W2imuFormula design;
  design.diameterA = static_cast<float>(W2imuBookTable[5] / static_cast<Real>(100.0f));
  design.diameterB = static_cast<float>(static_cast<Real>(fd) * 2.355f);
  design.stepAngleDeg = static_cast<float>(static_cast<Real>(44.6f) / design.diameterB);
  Real kTe = GuideWaveNumber(1.706f, design.diameterB, wavelength);
  Real kTm = GuideWaveNumber(0.82f, design.diameterB, wavelength);
  design.lengthB = static_cast<float>((static_cast<Real>(0.75f) / (kTe - kTm)) / wavelength);
  return design;
}

namespace {

void ComputeW2imuDims() {
  for (int k = 2; k <= 8; ++k)
    W2imuDims[k] = static_cast<float>(W2imuBookTable[k] / static_cast<Real>(100.0f));
  if (W2imuScaled) {
    ParamValue[W2imuFdParam] = 0.55f;
  } else {
    const W2imuFormula design = DesignW2imuFormula(W2imuFormulaFd(), WavelengthM);
    W2imuDims[3] = design.diameterB;
    W2imuDims[2] = design.stepAngleDeg;
    W2imuDims[4] = design.lengthB;
  }
  W2imuDims[2] = static_cast<float>(static_cast<Real>(W2imuDims[2]) / WavelengthMm);
}

float Millimetres(int k) {
  return static_cast<float>(static_cast<Real>(W2imuDims[k]) * WavelengthMm);
}

void Publish() {
  Results.frequencyGhz = ParamValue[HornFrequencyParam];
  Results.fdRatio = ParamValue[W2imuFdParam];
  Results.scaled = W2imuScaled;
  Results.flareAngleDeg = Millimetres(2);
  Results.diameterBMm = Millimetres(3);
  Results.lengthBMm = Millimetres(4);
  Results.diameterAMm = Millimetres(5);
  Results.lengthAMm = Millimetres(6);
  Results.probeLengthMm = Millimetres(7);
  Results.probePositionMm = Millimetres(8);
}

void ShowW2imuResults() {
  DrawBigText(24, 1, "for");
  DrawBigText(27, 1, FormatValue(ParamValue[DishFrequencyParam], GhzFormat));
  DrawText(1, 25, "Suitable for a F/D ratio of");
  const char* note;
  if (W2imuScaled) {
    FirstFieldRow = 26;
    CurrentRow = 26;
    note = "Scaled dimensions for output waveguide.";
  } else {
    DrawText(1, 25, "formulas");
    FirstFieldRow = 25;
    note = "Output waveguide dimensions from QUELM ";
  }
  DrawText(1, 24, note);
  DrawText(28, 25, W2imuFdText(Results.fdRatio));

  TextColour = Yellow;
  const float values[9] = {0,
                           0,
                           Results.flareAngleDeg,
                           Results.diameterBMm,
                           Results.lengthBMm,
                           Results.diameterAMm,
                           Results.lengthAMm,
                           Results.probeLengthMm,
                           Results.probePositionMm};
  for (int k = 2; k <= 8; ++k) {
    const W2imuValuePlace& place = W2imuValuePlaces[k];
    WriteText(place.col, place.row, FormatValue(values[k], place.format));
  }
}

}  // namespace

const W2imuResults& LastW2imuResults() { return Results; }

std::string W2imuFdText(float fdRatio) {
  std::string fd = FixedDecimals(static_cast<double>(fdRatio), 2);
  if (fd.size() < 5) fd.insert(0, 5 - fd.size(), ' ');
  return fd.substr(0, 8);
}

void DesignW2imuHorn(uint8_t mode) {
  ComputeW2imuDims();
  Publish();
  if (mode > 1) ShowW2imuResults();
}

void ResetW2imu() {
  for (float& d : W2imuDims) d = 0.0f;
  Results = {};
}

// S toggles between the scaled published design and the one from the formulas.
void ActOnW2imuKey(uint8_t ch, uint8_t) {
  if (ch != 'S') return;
  W2imuScaled = !W2imuScaled;
  Recalculate();
}
