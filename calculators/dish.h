// SPDX-License-Identifier: GPL-2.0-or-later
// The prime-focus parabolic dish and its curve table.
#pragma once
#include <cstdint>

#include "calc/filekinds.h"
#include "calc/maths.h"

// The largest Single below 16: the dish's 16 in F/D = D / (16 depth) and its inverse.
constexpr float DishSixteen = 15.999999f;

// One point of the parabolic curve, in millimetres: its radius along the vertex plane V X,
// the arc length from the vertex V R, the height above the vertex plane XX and the depth
// below the rim plane RR.
struct DishCurvePoint {
  float radiusMm, arcMm, heightMm, depthMm;
  bool operator==(const DishCurvePoint&) const = default;
};

// The curve table holds at most this many points: from the vertex in steps of the V X step
// until the point at the rim (the screen shows the first 22 of them).
constexpr int DishCurveMostPoints = 52;

// What the last computation of the dish gave. The shape and the five results are also kept
// as parameters (ParamValue), where the configuration file finds them.
struct DishResults {
  float frequencyGhz;
  float diameterM, radiusM, focalDistanceM, fdRatio, depthM;
  float gainDbi;           // at 55 % efficiency
  float beamwidthDeg;      // the dish's own beam
  float feedBeamwidthDeg;  // the full angle the rim subtends at the focus
  float rimTaperDb;        // the space taper at the rim
  float meshHoleMaxMm;
  float curveStepMm;  // the V X step of the curve table
  int curvePoints;    // 1..DishCurveMostPoints; the last is at the rim unless the table is full
  DishCurvePoint curve[DishCurveMostPoints];
  bool operator==(const DishResults&) const = default;
};
const DishResults& LastDishResults();

// The dish's shape: its F/D ratio from the diameter (m) and the focal distance or the depth
// (m), the focal distance from the diameter and the ratio, and the depth from the diameter
// and the focal distance.
float DishRatioOfFocus(float diameterM, float focalDistanceM);
float DishRatioOfDepth(float diameterM, float depthM);
float DishFocalDistanceM(float diameterM, float fdRatio);
float DishDepthM(float diameterM, float focalDistanceM);

// The -3 dB beamwidth in degrees of a dish of this diameter, as the page gives it.
float DishBeamwidthDeg(Real wavelengthM, Real diameterM);

void DrawDishSketch();
void CalcDish(uint8_t mode);  // 2 = page recalculation, 1 = computation only
// The result list and curve table: on the screen, or with a writer into the dish file.
void ShowDishResults(LineWriter toFile);

void ResetDish();
