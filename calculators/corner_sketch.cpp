// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/corner_sketch.h"

#include <cstdint>
#include <string>

#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// Lines 0..5 carry the dimension letters D, H, S, L, W, A.
// clang-format off
const SketchLine CornerLines[10] = {
    {133, 358, 12, 240}, {112, 268, 15, 240}, {130, 152, 8, 240}, {112, 280, 15, 255},
    {112, 476, 15, 255}, {112, 378, 15, 255}, {100, 280, 200, 1}, {120, 280, 196, 1},
    {240, 280, 196, 1},  {155, 130, 44, 1}};
// clang-format on

struct LetterPlace {
  uint8_t col;
  int16_t row;
};
const char CornerLetters[] = "DHSLWA";
const LetterPlace CornerLetterPlaces[6] = {{22, 22}, {12, 368}, {22, 144},
                                           {21, 84}, {22, 260}, {19, 134}};

void DrawPanels() {
  for (int16_t i = 130; i <= 230; ++i) {
    PutPixel(i, static_cast<int16_t>(282 - i));
    PutPixel(i, static_cast<int16_t>(i + 22));
    if (i % 6 < 3) PutPixel(static_cast<int16_t>(i - 10), static_cast<int16_t>(272 - i));
  }
}

// End-on in the side view, and its two halves with a small gap in the front view.
void DrawDipole() {
  for (int16_t y = 150; y <= 155; ++y) {
    for (int16_t x = 201; x <= 204; ++x) PutPixel(x, y);
    for (int16_t x = 133; x <= 178; ++x) {
      PutPixel(x, static_cast<int16_t>(y + 225));
      PutPixel(static_cast<int16_t>(x + 49), static_cast<int16_t>(y + 225));
    }
  }
}

}  // namespace

void DrawCornerSketch() {
  DrawPanels();
  for (int i = 0; i < 10; ++i) {
    DrawSketchLine(CornerLines[i]);
    if (i < 6) {
      DrawText(CornerLetterPlaces[i].col, CornerLetterPlaces[i].row,
               std::string(1, CornerLetters[i]));
    }
  }
  TextColour = Orange;
  WriteText(25, 9, "o \033Dipole");  // 033: the left arrow
  DrawDipole();
  DrawText(13, 13, "Reflector");
  DrawText(2, 9, "SIDE VIEW");
  DrawText(32, 23, "FRONT VIEW");
  TextColour = XorGrey;
  WriteText(52, 26, "F8");
  WriteText(52, 24, "F7");
}
