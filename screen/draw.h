// SPDX-License-Identifier: GPL-2.0-or-later
// The pixel, line and circle primitives of the sketches.
#pragma once
#include <cstdint>

// The pixels of mode 12h.
constexpr int ScreenPixelWidth = 640, ScreenPixelHeight = 480;

// One line of a sketch's table.
struct SketchLine {
  int16_t x, y, length;
  uint8_t pattern;
};

void PutPixel(int16_t x, int16_t y);
void DrawLine(int16_t x, int16_t y, int16_t length, uint8_t pattern);
void DrawSketchLine(const SketchLine& line);
void DrawCircle(int16_t cx, int16_t cy, int16_t r);
// A straight line from (x0, y0) to (x1, y1), both ends drawn, in colour (bit 7: XOR);
// with dotEvery n only every n-th point.
void DrawSegment(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour, int dotEvery = 1);
