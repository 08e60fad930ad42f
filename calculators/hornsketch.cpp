// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/hornsketch.h"

#include <cstdint>

#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// Rows 18..27 of the pyramidal horn; the conical horn has its own rows 19..21 and 27.
// clang-format off
const char* const PyramidalLabels[10] = {
    "  Axial length AL", "H plane  width HW", "E plane height EH", " Corner length CL",
    "  Slant length S1", "  Slant length S2", "H plane beamwidth", "E plane beamwidth",
    "  Calculated gain", "   HW phase error"};
const char* const ConicalLabels[3] = {"Length to apex MA", " Horn diameter EH", "  Developed angle"};
// clang-format on
const char ConicalFlareLabel[] = "   Flare angle FA";

// The pyramidal horn seen from the front: mouth, HW extension lines, guide, HW dimension.
// clang-format off
const SketchLine PyramidalFrontLines[11] = {
    {400, 90, 180, 1},     {600, 90, 180, 1},     {400, 280, 20, 1},     {600, 280, 20, 1},
    {480, 170, 21, 1},     {520, 170, 21, 1},     {392, 90, 25, 0xFF},   {392, 270, 25, 0xFF},
    {472, 169, 5, 0xFF},   {472, 191, 5, 0xFF},   {392, 295, 25, 0xFF},
};
// clang-format on

// Lines both horns share, with x and y halved so that they fit in bytes.
struct HalvedSketchLine {
  uint8_t HalfX, HalfY, Length, Pattern;
};
// clang-format off
const HalvedSketchLine SharedLines[12] = {
    {251, 45, 74, 1},      // front view centre line, dashed
    {156, 45, 180, 1},     // mouth, side view
    {180, 45, 180, 1},     // EH dimension line
    {48, 85, 20, 1},       // open end of the feeding guide
    {76, 85, 20, 1},       // throat
    {156, 37, 12, 1},      // AL extension line at the mouth
    {76, 35, 90, 1},       // AL extension line at the throat
    {44, 95, 7, 0xFF},     // guide, lower wall
    {44, 85, 7, 0xFF},     // guide, upper wall
    {164, 45, 6, 0xFF},    // EH extension line, top
    {164, 135, 6, 0xFF},   // EH extension line, bottom
    {72, 40, 20, 0xFF},    // AL dimension line
};
// clang-format on

void DrawConicalFront() {
  DrawCircle(502, 180, 90);
  DrawCircle(502, 180, 15);
  DrawLine(132, 195, 80, 1);     // extension line at the apex
  DrawLine(128, 273, 22, 0xFF);  // MA dimension line
  DrawLine(176, 158, 44, 1);     // flare angle marker, dashed
}

void DrawPyramidalFront() {
  for (const SketchLine& line : PyramidalFrontLines) {
    DrawSketchLine(line);
  }
  DrawText(60, 18, " HW ");
  // The corner edges from the mouth corners to the guide corners.
  for (int16_t t = 90; t <= 170; ++t) {
    PutPixel(t + 310, t);
    PutPixel(t + 310, 360 - t);
    PutPixel(690 - t, t);
    PutPixel(690 - t, 360 - t);
  }
  DrawText(55, 8, "CL");
}

void DrawHornSketch(bool conical) {
  TextColour = White;
  DrawText(58, 4, "FRONT VIEW");
  if (conical) {
    DrawConicalFront();
  } else {
    DrawPyramidalFront();
  }
  const int16_t centreLineStart = conical ? 496 : 516;

  for (int16_t j = 18; j <= 27; ++j) DrawText(HornLabelColumn, j, HornResultLabel(conical, j));
  if (conical) {
    DrawText(21, 174, "FA");
    DrawText(26, 267, " MA ");
  }

  for (const HalvedSketchLine& line : SharedLines) {
    DrawLine(2 * line.HalfX, 2 * line.HalfY, line.Length, line.Pattern);
  }
  DrawLine(centreLineStart, 180, 11, 0xF0);
  DrawText(62, 8, "S1");
  DrawText(69, 173, "S2");
  DrawText(27, 174, "SIDE VIEW");

  // Side-view flare from the apex to the mouth corners: dotted inside the guide, solid
  // from the throat on.
  for (int16_t t = 132; t <= 312; ++t) {
    if (t % 4 == 0 || t > 152) {
      const int16_t y = t / 2;
      PutPixel(t, 246 - y);
      PutPixel(t, y + 114);
    }
  }

  TextColour = Orange;
  WriteText(HornDataHeading.col, static_cast<uint8_t>(HornDataHeading.row), HornDataHeading.text);
  DrawText(27, 72, " AL ");
  DrawText(44, 11, "EH");
  DrawText(1, 11, "Waveguide\x1A");
}

}  // namespace

const char* HornResultLabel(bool conical, int16_t row) {
  if (conical && row >= 19 && row <= 21) return ConicalLabels[row - 19];
  if (conical && row == 27) return ConicalFlareLabel;
  return PyramidalLabels[row - 18];
}

void DrawPyramidalHornSketch() { DrawHornSketch(false); }

void DrawConicalHornSketch() { DrawHornSketch(true); }
