// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/helical_sketch.h"

#include <cstdint>
#include <cstdlib>

#include "calculators/helical.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

// clang-format off
const int8_t HelixWave[72] = {
    0,   4,   8,   12,  16,  20,  24,  28,  31,  34,  37,  39,  42,  44,  45,  46,  47,  48,
    48,  48,  47,  46,  45,  44,  42,  39,  37,  34,  31,  28,  24,  20,  16,  12,  8,   4,
    0,   -4,  -8,  -12, -16, -20, -24, -28, -31, -34, -37, -39, -42, -44, -45, -46, -47, -48,
    -48, -48, -47, -46, -45, -44, -42, -39, -37, -34, -31, -28, -24, -20, -16, -12, -8,  -4};
// clang-format on

namespace {

// clang-format off
const SketchLine HelicalLines[13] = {
    {30, 162, 7, 255},   {30, 163, 7, 255},   {30, 164, 7, 255},  {30, 154, 3, 255},
    {30, 172, 3, 255},   {510, 115, 8, 255},  {472, 207, 12, 255}, {88, 195, 40, 1},
    {56, 34, 120, 1},    {56, 172, 120, 1},   {396, 216, 20, 1},  {468, 216, 20, 1},
    {88, 161, 3, 1}};
// clang-format on

struct SketchCaption {
  uint8_t col;
  int16_t row;
  const char* text;
};

const SketchCaption HelicalCaptions[6] = {
    {11, 9, "A"},        {65, 172, "B"},
    {1, 155, "Zo"},      {42, 240, "Centre to centre spacing"},
    {68, 140, "Inside"}, {68, 155, "diameter"}};

constexpr int16_t HelixLeft = 89;
constexpr int16_t HelixAxis = 161;
constexpr int16_t HelixColumns = 433;  // six turns of 72 columns and one more

// Each column step runs from the wave's height a to the next height b in three-pixel rows.
// Steps moving up the screen are the far side of a right-hand wire (grey); steps that start
// near the axis and do not move up are where it crosses towards the viewer (the orange marks).
// A left-hand helix is the mirror image: its far side is where the wave moves down.
void DrawHelixStep(int16_t p, bool rightHanded) {
  const int a = HelixWave[p % 72];
  const int b = HelixWave[(p + 1) % 72];
  int d = 0;
  do {
    if (a != b) d += (b > a) ? 1 : -1;
    if (rightHanded ? d < 0 : d > 0) {
      TextColour = Grey;
    } else {
      TextColour = std::abs(a) <= 4 ? Orange : White;
    }
    const int16_t y = static_cast<int16_t>(HelixAxis + a + d);
    for (int16_t x = 0; x < 3; ++x) PutPixel(static_cast<int16_t>(HelixLeft + p + x), y);
  } while (a + d != b);
}

}  // namespace

void DrawHelicalSketch() {
  DrawText(10, 4,
           HelixRightHanded() ? "Right hand circular polarised. Orange markers are towards you"
                              : "Left hand circular polarised. Orange markers are towards you ");
  DrawText(8, 13, "GS");
  DrawText(7, 240, "< Ground plane");
  for (const SketchLine& l : HelicalLines) DrawSketchLine(l);
  for (const SketchCaption& c : HelicalCaptions) DrawText(c.col, c.row, c.text);
  TextColour = Orange;
  WriteText(HelicalDataHeading.col, static_cast<uint8_t>(HelicalDataHeading.row),
            HelicalDataHeading.text);
  for (int16_t p = 0; p < HelixColumns; ++p) DrawHelixStep(p, HelixRightHanded());
}
