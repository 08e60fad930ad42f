// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/noisefigure_diagram.h"

#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

// Draws the block diagram of the hot/cold measurement from tables of lines and captions, with the
// sloping lines plotted point by point, and then the heading and labels of the result list. The
// values are not drawn here: the calculation adds them beside the labels, using the same row
// numbers. Both exported tables are therefore indexed by result row less 21, and a change of order
// in one has to be made in the other and in the list of values.
const char* const NoiseFigureLabels[7] = {
    "C1 Effective loss", "C1 Eff. loss temp", "System Noise temp", "System Noise Fig.",
    "LNA Noise temp.  ", "LNA Noise Figure ", "R.X contribution "};
const NumberFormat NoiseFigureResultFormats[7] = {
    DbFormat, KelvinFormat, KelvinFormat, DbFormat, KelvinFormat, DbFormat, KelvinFormat};

namespace {

// Horn mouths and throats, receiver box, the two cables and the amplifier's input side.
// clang-format off
const SketchLine NoiseFigureHorizontals[14] = {
    {30, 91, 12, 0xFF},   {30, 180, 12, 0xFF},  {54, 230, 6, 0xFF},   {54, 280, 6, 0xFF},
    {199, 80, 6, 0xFF},   {199, 130, 6, 0xFF},  {172, 180, 12, 0xFF}, {172, 270, 12, 0xFF},
    {240, 102, 13, 0xFF}, {240, 103, 13, 0xFF}, {396, 102, 10, 0xFF}, {396, 103, 10, 0xFF},
    {479, 70, 11, 0xFF},  {478, 150, 11, 0xFF}};
// clang-format on
// clang-format off
const SketchLine NoiseFigureVerticals[11] = {{480, 70, 80, 1},  {568, 70, 80, 1}, {31, 90, 90, 1},
                                             {128, 90, 90, 1},  {55, 230, 50, 1}, {104, 230, 50, 1},
                                             {200, 80, 50, 1},  {248, 80, 50, 1}, {175, 180, 90, 1},
                                             {273, 180, 90, 1}, {351, 69, 67, 1}};
// clang-format on

struct DiagramText {
  uint8_t col;
  // Most captions have small rows, 5 to 14, but the last two use 151 and 161, from the same larger
  // range as the 219 and 275 passed to DrawText below.
  int16_t row;
  const char* text;
};
// clang-format off
const DiagramText NoiseFigureCaptions[10] = {{45, 6, "LNA"},       {33, 5, "Cable C1"},
                                             {51, 5, "Cable C2"},  {64, 6, "UHF"},
                                             {64, 7, "R.X"},       {45, 13, "RMS Power meter"},
                                             {49, 14, "Y factor"}, {64, 12, " dB "},
                                             {65, 151, "\xBA"},    {65, 161, "\xBA"}};
// clang-format on

void DrawFlares() {
  // One loop plots all seven slopes. As i runs from 130 to 180, h goes from 65 to 90 and t from 86
  // to 120.
  for (int16_t i = 130; i <= 180; ++i) {
    int16_t h = i / 2;
    int16_t t = (2 * i) / 3;
    // The sides of the first horn, narrowing from x = 31 and 128 at the mouth to 56 and 103 at the
    // throat, where they meet the lines of the tables.
    PutPixel(h - 34, i + 50);
    PutPixel(193 - h, i + 50);
    // The second horn opens downwards, from 200 and 248 to 175 and 273.
    PutPixel(265 - h, i);
    PutPixel(h + 183, i);
    // The amplifier's two slopes start at y = 69 and 137 and meet at (401, 103).
    PutPixel(i + 221, t - 17);
    PutPixel(i + 221, 223 - t);
    // The meter's needle, from near the circle's centre up to (548, 205).
    PutPixel(h + 458, 295 - h);
  }
}

}  // namespace

void DrawNoiseFigureDiagram() {
  DrawText(65, 219, ".");
  DrawFlares();
  DrawCircle(524, 211, 34);

  TextColour = LightCyan;
  WriteText(9, 3, "Sky");
  DrawText(10, 4, "\x18");
  DrawText(14, 14, "\xDC \xDC \xDC \xDC");
  DrawText(23, 13, "W2IMU Horn");
  DrawText(28, 275, "\x19");
  TextColour = LightRed;
  WriteText(26, 18, "Ground");

  // Both tables share this loop; the test keeps i inside the shorter one, so the counts 14 and 11
  // must follow the table sizes.
  for (int i = 0; i < 14; ++i) {
    DrawSketchLine(NoiseFigureHorizontals[i]);
    if (i < 11) DrawSketchLine(NoiseFigureVerticals[i]);
  }
  for (const DiagramText& caption : NoiseFigureCaptions)
    DrawText(caption.col, caption.row, caption.text);

  TextColour = Orange;
  WriteText(SystemDataHeading.col, static_cast<uint8_t>(SystemDataHeading.row),
            SystemDataHeading.text);
  for (int16_t row = 21; row <= 27; ++row) {
    DrawText(NoiseFigureLabelColumn, row, NoiseFigureLabels[row - 21]);
    // These rows also build the needle's arrowhead: row 21 draws six pixels from x = 544 at y =
    // 204, and row 26 a single one at y = 209.
    if (row <= 26)
      for (int16_t x = row + 523; x <= 549; ++x) PutPixel(x, row + 183);
  }
}
