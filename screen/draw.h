// SPDX-License-Identifier: GPL-2.0-or-later
// The pixel, line and circle primitives of the sketches.
#pragma once
#include <cstdint>

// One line of a sketch's table.
struct SketchLine {
  int16_t x, y, length;
  uint8_t pattern;
};

void PutPixel(int16_t x, int16_t y);
void DrawLine(int16_t x, int16_t y, int16_t length, uint8_t pattern);
void DrawSketchLine(const SketchLine& line);
void DrawCircle(int16_t cx, int16_t cy, int16_t r);
