// SPDX-License-Identifier: GPL-2.0-or-later
// The prime-focus dish: shape from diameter and one of F/D, focal distance or depth, then
// gain, beamwidth, feed angle, rim taper and mesh hole limit.
#include "calculators/dish.h"

#include <cmath>

#include "calc/page.h"
#include "calc/params.h"
#include "screen/draw.h"
#include "screen/text.h"

float DishRadius = 0.0f;

namespace {

using Ext = long double;

// 15.999999 is the largest Single below 16.
constexpr Ext Sixteen = 15.999999f;
constexpr Ext FocalLimitDivisor = 3.98404f;
constexpr Ext DepthLimitDivisor = 4.016f;
constexpr Ext GainFactor = 22.0f;
constexpr Ext BeamwidthFactor = 70.0f;
constexpr Ext TwiceDegreesPerRadian = 114.5916f;
constexpr Ext DegreesPerRadian = 57.29578f;
constexpr Ext DecibelsPerNeper = 4.3429446f;  // 10 / ln 10
constexpr Ext StepPerMetre = 25.0f;
constexpr Ext TenthWavelengthMm = 100.0f;

void DrawSideView() {
  TextColour = 15;
  DrawLine(17, 62, 368, 1);  // vertex plane XX
  DrawLine(66, 62, 368, 1);  // rim plane RR
  for (int32_t y = 65; y <= 430; ++y) {
    const int32_t x = ((y - 247) * (y - 247) + 350) / 710 + 19;
    PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  DrawText(1, 27, "X      R");
  DrawText(1, 3, "X      R");
  DrawText(1, 15, "V");
}

}  // namespace

void CalcDish(uint8_t mode) {
  if (FirstDraw) DrawSideView();

  // The diameter must span at least four wavelengths (this also sets DishTooSmall).
  SetDishFieldLimits(22, static_cast<float>(4.0f * static_cast<Ext>(Wavelength)), ParamMax[12]);

  // Row numbers name dish fields only while the dish page is current; the export also
  // computes the dish from the W2IMU page, where row 25 is the horn's F/D.
  if (CurrentCalc == 1) {
    if (CurrentRow == 25) {
      ParamValue[14] = static_cast<float>(ParamValue[12] / (Sixteen * ParamValue[15]));
    } else if (CurrentRow == 23) {
      ParamValue[14] = static_cast<float>(static_cast<Ext>(ParamValue[13]) / ParamValue[12]);
    }
    // A depth or focal distance accepted at its rounded limit, or against the limits of the
    // diameter before a reload, can give an F/D outside the ratio's own limits; it is held
    // to them like every other derived value, and the shape follows from it.
    SetDishFieldLimits(24, ParamMin[14], ParamMax[14]);
    if (CurrentRow == 22 || (CurrentRow == 21 && DishTooSmall)) {
      ParamValue[16] = static_cast<float>(ParamValue[12] * StepPerMetre);
    }
  }

  const Ext d = ParamValue[12];
  DishRadius = static_cast<float>(d / 2.0f);
  ParamValue[13] = static_cast<float>(ParamValue[14] * d);
  const Ext f = ParamValue[13];
  ParamValue[15] = static_cast<float>(d * d / (Sixteen * f));

  const Ext r = DishRadius;
  const Ext lambda = Wavelength;
  ParamValue[7] = static_cast<float>(DecibelsPerNeper * std::log(r * r * GainFactor / (lambda * lambda)));
  ParamValue[6] = static_cast<float>(BeamwidthFactor * lambda / d);
  // The full angle the rim subtends at the focus. atan2 keeps it right should the focus ever
  // lie in the rim plane (F/D 0.25) or inside the dish, where the plain quotient fails.
  ParamValue[8] = static_cast<float>(TwiceDegreesPerRadian * std::atan2(r, f - r * r / (4.0f * f)));
  ParamValue[9] = static_cast<float>(
      DecibelsPerNeper *
      std::log(std::exp(4.0f * std::log(std::cos(ParamValue[8] / (DegreesPerRadian * 4.0f))))));
  ParamValue[10] = static_cast<float>(lambda * TenthWavelengthMm);

  if (mode > 1) {
    ShowDishResults(28);
    SetDishFieldLimits(23, static_cast<float>(d / FocalLimitDivisor), ParamValue[12]);
    SetDishFieldLimits(25, static_cast<float>(d / Sixteen), static_cast<float>(d / DepthLimitDivisor));
  }
}

void ResetDish() { DishRadius = 0.0f; }
