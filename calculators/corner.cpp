// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector: one of six stored designs (three Vee angles, short or long
// reflector), scaled to the wavelength and written into the value column of the input box.
#include "calculators/corner.h"

#include <cstdint>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/text.h"

namespace {

// Designs k = 3 x length choice + angle choice; spacings in thousandths of a wavelength.
const int16_t CornerApexSpacing[6] = {600, 550, 350, 2000, 1250, 1500};
const int16_t CornerHeight[6] = {918, 1100, 990, 3061, 2500, 4242};
// The peak gain of each design as drawn, with panels 0.6 wavelengths along the dipole, in
// whole dBi; larger sheets would give more.
const int16_t CornerGain[6] = {7, 9, 9, 9, 11, 10};
const int16_t CornerVeeAngle[3] = {45, 60, 90};

constexpr int16_t CornerDipoleSpacing = 420;
constexpr int16_t CornerPanelWidth = 600;
constexpr int16_t CornerSpacingTolerance = 100;

// A choice that no key can give (a hand-edited configuration file) is pulled to the nearest
// design and stored back, so the page, F7/F8 and the next save all agree on the design shown.
int16_t MendChoice(int16_t* choice, float* stored, int16_t highest) {
  if (*choice < 0 || *choice > highest) {
    *choice = *choice < 0 ? 0 : highest;
    *stored = *choice;
  }
  return *choice;
}

CornerResults Results;

int16_t CornerRowValue(int16_t row) {
  const int16_t angle = MendChoice(&VeeAngleChoice, &ParamValue[VeeAngleParam], 2);
  const int16_t length = MendChoice(&LengthChoice, &ParamValue[LengthParam], 1);
  const int k = 3 * length + angle;
  const int16_t s = CornerApexSpacing[k];
  // Rows 17..25; the first seven are scaled by the wavelength, the angle and gain are not.
  const int16_t values[9] = {CornerDipoleSpacing,
                             CornerHeight[k],
                             s,
                             static_cast<int16_t>(2 * s),
                             CornerPanelWidth,
                             static_cast<int16_t>(s - CornerSpacingTolerance),
                             static_cast<int16_t>(s + CornerSpacingTolerance),
                             CornerVeeAngle[angle],
                             CornerGain[k]};
  return values[row - 17];
}

float RowResult(int16_t row) {
  const Real factor = row <= 23 ? static_cast<Real>(WavelengthM) : 1.0L;
  return static_cast<float>(CornerRowValue(row) * factor);
}

}  // namespace

const CornerResults& LastCornerResults() { return Results; }

void CalcCornerReflector() {
  Results = {ParamValue[CornerFrequencyParam],
             RowResult(17),
             RowResult(18),
             RowResult(19),
             RowResult(20),
             RowResult(21),
             RowResult(22),
             RowResult(23),
             RowResult(24),
             RowResult(25),
             LengthChoice != 0};
  TextColour = BoxXorLightRed;
  for (int16_t row = 17; row <= 25; ++row) {
    const std::string shown = CornerRowText(row);
    KeepFieldText(row, shown);
    WriteText(ValueColumn, static_cast<uint8_t>(row), shown);
  }
  WriteText(70, 26, LengthChoice == 0 ? "Short" : "Long ");
}

std::string CornerRowText(int16_t row) {
  const float rows[9] = {Results.dipoleLengthDMm, Results.heightHMm,   Results.spacingSMm,
                         Results.lengthLMm,       Results.widthWMm,    Results.minimumSMm,
                         Results.maximumSMm,      Results.veeAngleDeg, Results.gainDbi};
  return FormatValue(rows[row - 17], Coarse(BoxFormat));
}

void ResetCorner() { Results = {}; }

// F7 steps through the three Vee angles, F8 between the short and the long reflector.
void ActOnCornerKey(uint8_t, uint8_t scan) {
  if (scan == ScanF7) {
    VeeAngleChoice = static_cast<int16_t>(VeeAngleChoice + 1);
    if (VeeAngleChoice == 3) VeeAngleChoice = 0;
    ParamValue[VeeAngleParam] = VeeAngleChoice;
  } else if (scan == ScanF8) {
    LengthChoice = static_cast<int16_t>((LengthChoice + 1) % 2);
    ParamValue[LengthParam] = LengthChoice;
  } else {
    return;
  }
  Recalculate();
}
