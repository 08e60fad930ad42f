// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/w2imu_sketch.h"

#include <cstdint>

#include "calculators/w2imu.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// clang-format off
const SketchLine W2imuVerticals[15] = {
    {16, 62, 250, 1},  {264, 62, 250, 1}, {368, 118, 138, 1}, {559, 118, 138, 1}, {16, 325, 35, 1},
    {264, 325, 35, 1}, {368, 264, 30, 1}, {560, 264, 30, 1},  {480, 118, 45, 1},  {464, 113, 5, 1},
    {495, 113, 5, 1},  {472, 95, 17, 1},  {488, 95, 17, 1},   {480, 65, 20, 1},   {560, 65, 45, 1}};
// clang-format on

// clang-format off
const SketchLine W2imuHorizontals[14] = {
    {9, 343, 31, 0xFF}, {360, 278, 24, 0xFF}, {456, 113, 4, 0xFF},  {465, 95, 2, 0xFF},  {9, 62, 31, 0xFF},
    {9, 313, 31, 0xFF}, {360, 119, 24, 0xFF}, {360, 256, 24, 0xFF}, {561, 119, 6, 0xFF}, {561, 165, 6, 0xFF},
    {270, 62, 8, 0xFF}, {474, 71, 10, 0xFF},  {540, 118, 2, 0xFF},  {540, 257, 2, 0xFF}};
// clang-format on

struct SketchLabel {
  uint8_t col;
  int16_t row;
};
// Paired by index with the first eight W2imuSketchLabels, so the order of both tables has to
// match. The last two labels, the probe length and position, have no place here and are not drawn
// by this sketch.
const SketchLabel W2imuLabelPlaces[8] = {{71, 8},  {70, 12}, {47, 6},  {38, 4},
                                         {12, 11}, {9, 21},  {50, 11}, {50, 17}};

}  // namespace

void DrawW2imuSketch() {
  DrawText(1, 27, "Toggle Scale/QUELM with S key");
  DrawLine(129, 65, 242, 1);
  DrawLine(435, 121, 132, 1);
  for (int i = 0; i < 15; ++i) {
    DrawSketchLine(W2imuVerticals[i]);
    // The horizontals are one fewer than the verticals, so the last pass draws a vertical alone.
    if (i < 14) DrawSketchLine(W2imuHorizontals[i]);
  }
  for (int i = 0; i < 8; ++i)
    DrawText(W2imuLabelPlaces[i].col, W2imuLabelPlaces[i].row, W2imuSketchLabels[i]);
  DrawText(47, 18, "minimum for probe feed");
  // Plots the two slanted walls between the verticals at x = 264 and 368. At x = 264, y is 2904 /
  // 20 = 145, giving 62 and 313; at x = 367 it is 201, giving 118 and 257. The two heights add up
  // to 375 at each x, which keeps the walls mirrored.
  for (int16_t x = 264; x <= 367; ++x) {
    int16_t y = static_cast<int16_t>((11 * x) / 20);
    PutPixel(x, static_cast<int16_t>(y - 83));
    PutPixel(x, static_cast<int16_t>(458 - y));
  }
}
