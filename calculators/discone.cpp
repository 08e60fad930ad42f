// SPDX-License-Identifier: GPL-2.0-or-later
// The discone: six dimensions, each a fixed fraction of the wavelength, written into the
// value column of the input box.
#include "calculators/discone.h"

#include <cstdint>
#include <string>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// H, S, L, W, A, B for rows 21..26, in hundred-thousandths of a wavelength.
const int16_t DisconeDimensions[6] = {23633, 336, 26900, 1121, 19610, 28019};

// Lines 1..11: the disc, the cone base, the A and B dimension lines (horizontal), then the
// height line H and the feed line down the axis (vertical).
// clang-format off
const SketchLine DisconeLines[12] = {
    {0, 0, 0, 0},       {73, 107, 29, 255}, {73, 108, 29, 255}, {25, 380, 41, 255},
    {176, 120, 3, 255}, {0, 108, 7, 255},   {32, 120, 3, 255},  {73, 88, 29, 255},
    {25, 407, 41, 255}, {20, 116, 255, 1},  {183, 130, 37, 1},  {207, 130, 37, 1}};
// clang-format on

struct SketchMark {
  char character;
  uint8_t col;
  int16_t row;
};

// Arrow heads (24 up, 25 down, 26 right, 27 left) and letters, one after each line.
// clang-format off
const SketchMark DisconeMarks[14] = {
    {'s', 6, 106},    {'\x18', 2, 107}, {'\x19', 2, 23},  {'\x18', 6, 119}, {'\x19', 6, 95},
    {'\x1b', 26, 145}, {'\x1a', 22, 145}, {'\x1b', 4, 25}, {'\x1a', 44, 25}, {'\x1b', 10, 81},
    {'\x1a', 38, 81}, {'W', 24, 9},     {'L', 36, 228},   {'H', 2, 15}};
// clang-format on

DisconeResults Results;

float Dimension(int16_t row) {
  return static_cast<float>(static_cast<Real>(DisconeDimensions[row - 21]) * WavelengthM / 100);
}

}  // namespace

void DrawDisconeSketch() {
  for (int16_t y = 120; y <= 380; ++y) {
    const int16_t t = static_cast<int16_t>((10 * y) / 17);
    PutPixel(static_cast<int16_t>(255 - t), y);
    PutPixel(static_cast<int16_t>(t + 136), y);
    if (y % 16 >= 8) PutPixel(static_cast<int16_t>(t + 152), y);
  }
  for (int i = 0; i <= 13; ++i) {
    if (i >= 1 && i <= 11) DrawSketchLine(DisconeLines[i]);
    DrawText(DisconeMarks[i].col, DisconeMarks[i].row, std::string(1, DisconeMarks[i].character));
  }
  DrawText(40, 363, "60\xf8");
  DrawText(41, 102, "Disc");
  DrawText(23, 22, "Cone");
  DrawText(20, 25, "Diameter B");
  DrawText(20, 5, "Diameter A");
}

const DisconeResults& LastDisconeResults() { return Results; }

void CalcDiscone() {
  Results = {ParamValue[DisconeFrequencyParam],
             Dimension(21),
             Dimension(22),
             Dimension(23),
             Dimension(24),
             Dimension(25),
             Dimension(26)};
  TextColour = BoxXorLightRed;
  for (int16_t row = 21; row <= 26; ++row) {
    const std::string shown = DisconeRowText(row);
    KeepFieldText(row, shown);
    WriteText(ValueColumn, static_cast<uint8_t>(row), shown);
  }
}

std::string DisconeRowText(int16_t row) {
  const float rows[6] = {Results.heightHMm, Results.gapSMm,          Results.slantLMm,
                         Results.widthWMm,  Results.discDiameterAMm, Results.coneDiameterBMm};
  return FormatValue(rows[row - 21], Coarse(BoxFormat));
}

void ResetDiscone() { Results = {}; }
