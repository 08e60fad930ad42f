// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/w2imu_sketch.h"

#include <cstdint>

#include "calculators/w2imu.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

struct SketchLine {
  int16_t x, y, length;
};

const SketchLine W2imuVerticals[15] = {
    {16, 62, 250},  {264, 62, 250}, {368, 118, 138}, {559, 118, 138}, {16, 325, 35},
    {264, 325, 35}, {368, 264, 30}, {560, 264, 30},  {480, 118, 45},  {464, 113, 5},
    {495, 113, 5},  {472, 95, 17},  {488, 95, 17},   {480, 65, 20},   {560, 65, 45}};

const SketchLine W2imuHorizontals[14] = {
    {9, 343, 31},   {360, 278, 24}, {456, 113, 4},  {465, 95, 2},  {9, 62, 31},
    {9, 313, 31},   {360, 119, 24}, {360, 256, 24}, {561, 119, 6}, {561, 165, 6},
    {270, 62, 8},   {474, 71, 10},  {540, 118, 2},  {540, 257, 2}};

struct SketchLabel {
  uint8_t col;
  int16_t row;
};
const SketchLabel W2imuLabelPlaces[8] = {{71, 8},  {70, 12}, {47, 6},  {38, 4},
                                         {12, 11}, {9, 21},  {50, 11}, {50, 17}};

}  // namespace

void DrawW2imuSketch() {
  DrawText(1, 27, "Toggle Scale/QUELM with S key");
  DrawLine(129, 65, 242, 1);
  DrawLine(435, 121, 132, 1);
  for (int i = 0; i < 15; ++i) {
    DrawLine(W2imuVerticals[i].x, W2imuVerticals[i].y, W2imuVerticals[i].length, 1);
    if (i < 14)
      DrawLine(W2imuHorizontals[i].x, W2imuHorizontals[i].y, W2imuHorizontals[i].length, 0xFF);
  }
  for (int i = 0; i < 8; ++i)
    DrawText(W2imuLabelPlaces[i].col, W2imuLabelPlaces[i].row, W2imuSketchLabels[i]);
  DrawText(47, 18, "minimum for probe feed");
  for (int16_t x = 264; x <= 367; ++x) {
    int16_t y = (int16_t)((11 * x) / 20);
    PutPixel(x, (int16_t)(y - 83));
    PutPixel(x, (int16_t)(458 - y));
  }
}
