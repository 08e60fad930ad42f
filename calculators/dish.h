// SPDX-License-Identifier: GPL-2.0-or-later
// The prime-focus parabolic dish and its curve table.
#pragma once
#include <cstdint>

#include "calc/filekinds.h"

// The largest Single below 16: the dish's 16 in F/D = D / (16 depth) and its inverse.
constexpr float DishSixteen = 15.999999f;

// The dish's parameters: its results, then its inputs (the frequency is DishFrequencyParam).
enum DishParam : int {
  DishBeamwidthParam = 6,
  DishGainParam = 7,
  DishFeedAngleParam = 8,
  DishRimTaperParam = 9,
  DishMeshHoleParam = 10,
  DishFocalDistanceParam = 13,
  DishFdRatioParam = 14,
  DishDepthParam = 15,
  DishCurveStepParam = 16,
};

extern float DishRadius;

void DrawDishSketch();
void CalcDish(uint8_t mode);  // 2 = page recalculation, 1 = computation only
// The result list and curve table: on the screen, or with a writer into the dish file.
void ShowDishResults(LineWriter toFile);

void ResetDish();
