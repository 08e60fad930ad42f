// SPDX-License-Identifier: GPL-2.0-or-later
// The prime-focus dish: shape from diameter and one of F/D, focal distance or depth, then
// gain, beamwidth, feed angle, rim taper and mesh hole limit.
#include "calculators/dish.h"

#include <cmath>

#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

constexpr Real Sixteen = DishSixteen;
// The shortest focal distance and the greatest depth are those of the F/D field's lower limit,
// 0.251: D x 0.251 = D / 3.98404 (1 / 0.251 rounded), and D / (16 x 0.251) = D / 4.016.
constexpr Real FocalLimitDivisor = 3.98404f;
constexpr Real DepthLimitDivisor = 4.016f;
// Gain = 22 r^2 / lambda^2 = 0.557 (pi D / lambda)^2: the prime-focus dish's usual rule of
// thumb of 55 % aperture efficiency (spillover, taper and blockage together), as the
// amateur microwave handbooks give it; 22 is 4 pi^2 x 0.55 = 21.7 rounded.
constexpr Real GainFactor = 22.0f;
// Half-power beamwidth = 70 lambda / D degrees: the textbook rule for a reflector with a
// tapered illumination (Kraus, Antennas, and the antenna handbooks; a uniformly lit circle
// gives 58.4 lambda / D, the taper widens it).
constexpr Real BeamwidthFactor = 70.0f;
constexpr Real TwiceDegreesPerRadian = 114.5916f;  // as written: not quite 2 x DegreesPerRadian
constexpr Real DecibelsPerNeper = TenOverLn10;
constexpr Real StepPerMetre = 25.0f;
constexpr Real TenthWavelengthMm = 100.0f;
constexpr float VertexRadiusMm = 0.004f;  // the first point of the curve; 0 would divide by zero

DishResults Results;

void SetDishFieldLimits(int16_t row, float min, float max) {
  SetFieldLimitsIn(CalculatorOf(DishCalculator).inputs, row, min, max);
}

// The point of the curve at radius x (mm) along the vertex plane.
DishCurvePoint CurvePoint(float x) {
  const Real focalMm = static_cast<Real>(4.0f) * 1000.0f * ParamValue[DishFocalDistanceParam];
  const float h = static_cast<float>(static_cast<Real>(x) * x / focalMm);
  const float d = static_cast<float>(static_cast<Real>(x) * 2.0f);
  const float e = static_cast<float>(
      std::sqrt(static_cast<Real>(h) * h * 4.0f + static_cast<Real>(d) * d / 4.0f));
  const Real hx = h, dx = d, ex = e;
  const float s = static_cast<float>(
      (dx * dx / (8.0f * hx) * std::log((4.0f * hx + 2.0f * ex) / dx) + ex) / 2.0f);
  return {x, s, h, static_cast<float>(static_cast<Real>(ParamValue[DishDepthParam]) * 1000.0f - h)};
}

// From the vertex in steps of the V X step; the first step that reaches the rim is held at
// the rim, and that point ends the table.
void ComputeCurve(float radius) {
  const Real rimMm = static_cast<Real>(radius) * 1000.0f;
  float x = VertexRadiusMm;
  bool atRim = false;
  Results.curvePoints = 0;
  while (Results.curvePoints < DishCurveMostPoints) {
    Results.curve[Results.curvePoints++] = CurvePoint(x);
    if (atRim) break;
    x = static_cast<float>(static_cast<Real>(x) + ParamValue[DishCurveStepParam]);
    if (!(x < rimMm)) {
      x = static_cast<float>(rimMm);
      atRim = true;
    }
  }
}

void Publish(float radius) {
  Results.frequencyGhz = ParamValue[DishFrequencyParam];
  Results.diameterM = ParamValue[DishDiameterParam];
  Results.radiusM = radius;
  Results.focalDistanceM = ParamValue[DishFocalDistanceParam];
  Results.fdRatio = ParamValue[DishFdRatioParam];
  Results.depthM = ParamValue[DishDepthParam];
  Results.gainDbi = ParamValue[DishGainParam];
  Results.beamwidthDeg = ParamValue[DishBeamwidthParam];
  Results.feedBeamwidthDeg = ParamValue[DishFeedAngleParam];
  Results.rimTaperDb = ParamValue[DishRimTaperParam];
  Results.meshHoleMaxMm = ParamValue[DishMeshHoleParam];
  Results.curveStepMm = ParamValue[DishCurveStepParam];
  ComputeCurve(radius);
}

}  // namespace

const DishResults& LastDishResults() { return Results; }

float DishBeamwidthDeg(Real wavelengthM, Real diameterM) {
  return static_cast<float>(BeamwidthFactor * wavelengthM / diameterM);
}

void DrawDishSketch() {
  TextColour = White;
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

float DishRatioOfFocus(float diameterM, float focalDistanceM) {
  return static_cast<float>(static_cast<Real>(focalDistanceM) / diameterM);
}

float DishRatioOfDepth(float diameterM, float depthM) {
  return static_cast<float>(diameterM / (Sixteen * depthM));
}

float DishFocalDistanceM(float diameterM, float fdRatio) {
  return static_cast<float>(static_cast<Real>(fdRatio) * diameterM);
}

float DishDepthM(float diameterM, float focalDistanceM) {
  const Real d = diameterM;
  return static_cast<float>(d * d / (Sixteen * focalDistanceM));
}

void CalcDish(uint8_t mode) {
  // The diameter must span at least four wavelengths (this also sets DishTooSmall).
  SetDishFieldLimits(22, static_cast<float>(4.0f * static_cast<Real>(WavelengthM)),
                     ParamMax[DishDiameterLimit]);

  // Row numbers name dish fields only while the dish page is current; the export also
  // computes the dish from the W2IMU page, where row 25 is the horn's F/D.
  if (CurrentCalc == DishCalculator) {
    if (CurrentRow == 25) {
      ParamValue[DishFdRatioParam] =
          DishRatioOfDepth(ParamValue[DishDiameterParam], ParamValue[DishDepthParam]);
    } else if (CurrentRow == 23) {
      ParamValue[DishFdRatioParam] =
          DishRatioOfFocus(ParamValue[DishDiameterParam], ParamValue[DishFocalDistanceParam]);
    }
    // A depth or focal distance accepted at its rounded limit, or against the limits of the
    // diameter before a reload, can give an F/D outside the ratio's own limits; it is held
    // to them like every other derived value, and the shape follows from it.
    SetDishFieldLimits(24, ParamMin[DishFdRatioLimit], ParamMax[DishFdRatioLimit]);
    if (CurrentRow == 22 || (CurrentRow == 21 && DishTooSmall)) {
      ParamValue[DishCurveStepParam] =
          static_cast<float>(ParamValue[DishDiameterParam] * StepPerMetre);
    }
  }

  const Real d = ParamValue[DishDiameterParam];
  const float radius = static_cast<float>(d / 2.0f);
  ParamValue[DishFocalDistanceParam] =
      DishFocalDistanceM(ParamValue[DishDiameterParam], ParamValue[DishFdRatioParam]);
  const Real f = ParamValue[DishFocalDistanceParam];
  ParamValue[DishDepthParam] =
      DishDepthM(ParamValue[DishDiameterParam], ParamValue[DishFocalDistanceParam]);

  const Real r = radius;
  const Real lambda = WavelengthM;
  ParamValue[DishGainParam] =
      static_cast<float>(DecibelsPerNeper * std::log(r * r * GainFactor / (lambda * lambda)));
  ParamValue[DishBeamwidthParam] = DishBeamwidthDeg(lambda, d);
  // The full angle the rim subtends at the focus. atan2 keeps it right should the focus ever
  // lie in the rim plane (F/D 0.25) or inside the dish, where the plain quotient fails.
  ParamValue[DishFeedAngleParam] =
      static_cast<float>(TwiceDegreesPerRadian * std::atan2(r, f - r * r / (4.0f * f)));
  ParamValue[DishRimTaperParam] = static_cast<float>(
      DecibelsPerNeper * std::log(std::exp(4.0f * std::log(std::cos(ParamValue[DishFeedAngleParam] /
                                                                    (DegreesPerRadian * 4.0f))))));
  ParamValue[DishMeshHoleParam] = static_cast<float>(lambda * TenthWavelengthMm);
  Publish(radius);

  if (mode > 1) {
    ShowDishResults(nullptr);
    SetDishFieldLimits(23, static_cast<float>(d / FocalLimitDivisor),
                       ParamValue[DishDiameterParam]);
    SetDishFieldLimits(25, static_cast<float>(d / Sixteen),
                       static_cast<float>(d / DepthLimitDivisor));
  }
}

void ResetDish() { Results = {}; }
