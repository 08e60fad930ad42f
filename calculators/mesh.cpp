// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/mesh.h"

#include <cmath>
#include <cstdint>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// Each wire is two lines 5 pixels apart; the marks pick out one spacing and one wire.
const int16_t MeshWireRows[10] = {91, 96, 143, 148, 195, 200, 247, 252, 299, 304};
// 93 and 145 lie inside the first two wires, 52 pixels apart, and mark the spacing; 195 and 200
// are the two edges of the third wire.
const int16_t MeshMarkRows[4] = {93, 145, 195, 200};
const int16_t MeshWireColumns[10] = {31, 36, 83, 88, 135, 140, 187, 192, 239, 244};
const int16_t MeshMarkColumns[2] = {138, 190};

struct ResultLine {
  const char* label;
  int16_t row;
  NumberFormat format;
};
// The order must follow the array of values in CalcMeshLeakage, which is indexed alongside this
// table.
const ResultLine ResultLines[3] = {{"Leakage through mesh", 15, Coarse(DbFormat)},
                                   {"Resultant  gain loss", 17, Coarse(DbFormat)},
                                   {"Ground noise leakage", 19, Coarse(KelvinFormat)}};

MeshResults Results;

}  // namespace

const MeshResults& LastMeshResults() { return Results; }

void DrawMeshSketch() {
  for (int16_t y : MeshWireRows) DrawLine(16, y, 29, 0xFF);
  for (int16_t y : MeshMarkRows) DrawLine(266, y, 3, 0xFF);
  for (int16_t x : MeshWireColumns) DrawLine(x, 80, 235, 1);
  for (int16_t x : MeshMarkColumns) DrawLine(x, 330, 30, 1);
  DrawText(38, 7, "Centre to centre spacing");
  DrawText(8, 23, "Centre to centre spacing");
  DrawText(38, 12, "Wire diameter");
  DrawText(20, 21, "S");
  DrawText(35, 7, "S");
}

// The order is wavelength, spacing, wire: the limits of each field follow from the value before
// it, so they are set before that field is read. At a wavelength of 50 mm the spacing may run from
// 1 to 10 mm, and a spacing of 10 mm allows wires of 0.4 to 3.33 mm.
void CalcMeshLeakage() {
  Real lambda = WavelengthMm;
  SetFieldLimits(26, static_cast<float>(lambda / 50.0f), static_cast<float>(lambda / 5.0f));
  Real s = ParamValue[MeshSpacingParam];
  SetFieldLimits(25, static_cast<float>(s / 25.0f), static_cast<float>(s / 3.0f));
  Real wire = ParamValue[MeshWireParam];

  // Twice the ratio of spacing to wire, taken as degrees and turned into radians. The wire limits
  // keep it between 6 and 50 degrees, so the tangent divided by below is never zero.
  float a = static_cast<float>(s * 2.0f / wire / DegreesPerRadian);
  // With s a tenth of the wavelength and s / wire = 10, the terms are 7.78 and 1.9 / tan 20 =
  // 5.22, so t is -13.0 dB.
  float t = static_cast<float>(
      -(TwentyOverLn10 * std::log(0.245f / (s / lambda)) +
        1.9L * (1.0f / (std::sin(static_cast<Real>(a)) / std::cos(static_cast<Real>(a))))));
  // Continuing that example, p is 0.05, the gain loss 0.22 dB and the ground noise 14.5 K. The
  // logarithm on the next line needs p below 1.
  float p = static_cast<float>(1.0f / DbToRatio(-t));
  float g = static_cast<float>(-TenOverLn10 * std::log(1.0f - static_cast<Real>(p)));
  float n = static_cast<float>(static_cast<Real>(p) * 290.0f);

  Results = {ParamValue[HornFrequencyParam],
             ParamValue[MeshWireParam],
             ParamValue[MeshSpacingParam],
             t,
             g,
             n};
  const float rows[3] = {Results.leakageDb, Results.gainLossDb, Results.groundNoiseK};
  for (int i = 0; i < 3; ++i) {
    // Labels are drawn once per page, values on each calculation.
    if (FirstDraw) DrawText(50, ResultLines[i].row, ResultLines[i].label);
    DrawText(70, ResultLines[i].row, FormatValue(rows[i], ResultLines[i].format));
  }
}

void ResetMesh() { Results = {}; }
