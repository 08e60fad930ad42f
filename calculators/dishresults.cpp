// SPDX-License-Identifier: GPL-2.0-or-later
// The dish's result list and parabolic curve table, on the screen or into the dish
// design-data file beside the W2IMU horn it feeds.
#include <string>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/params.h"
#include "calculators/dish.h"
#include "calculators/w2imu.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

struct ResultLine {
  const char* label;
  float DishResults::*value;
  NumberFormat format;
  int16_t screenRow;  // 0: not shown on the screen
};

const ResultLine ResultLines[9] = {
    {"       Antenna diameter", &DishResults::diameterM, MetresFormat, 4},
    {"     V F Focal distance", &DishResults::focalDistanceM, MetresFormat, 0},
    {"      Antenna F/D ratio", &DishResults::fdRatio, ColumnFormat, 0},
    {"Optimum feed beam width", &DishResults::feedBeamwidthDeg, DegreesFormat, 6},
    {"Space taper at dish rim", &DishResults::rimTaperDb, Coarse(DbFormat), 8},
    {"      Antenna frequency", &DishResults::frequencyGhz, GhzFormat, 10},
    {"  Gain at 55% efficency", &DishResults::gainDbi, Coarse(DbiFormat), 12},
    {"      Antenna beamwidth", &DishResults::beamwidthDeg, DegreesFormat, 14},
    {"Maximum  mesh hole size", &DishResults::meshHoleMaxMm, MmFormat, 16},
};

// The horn's values beside items 2..8: the sketch labels "Angle" .. "Probe position", and the
// spaces before each so that it starts at character 52 of its line.
struct HornLine {
  int indent;
  float W2imuResults::*value;
};
const HornLine HornLines[9] = {{0, nullptr},
                               {0, nullptr},
                               {13, &W2imuResults::flareAngleDeg},
                               {10, &W2imuResults::diameterBMm},
                               {10, &W2imuResults::lengthBMm},
                               {8, &W2imuResults::diameterAMm},
                               {10, &W2imuResults::lengthAMm},
                               {6, &W2imuResults::probeLengthMm},
                               {4, &W2imuResults::probePositionMm}};

const char* const CurveHeadings[4] = {
    "  Parabolic curve in millimetres",
    "  Radius  Radius  Height  Depth ",
    "  along   along    from   from  ",
    "   V X     V R      XX     RR   ",
};

// The screen's rows of the table; the file has every point.
constexpr int16_t FirstCurveRow = 7, ScreenLastRow = 28;

std::string HornPart(int item) {
  const W2imuResults& horn = LastW2imuResults();
  if (item == 1) {
    return "  N.B. For dish F/D" + W2imuFdText(horn.fdRatio) + " and" +
           FormatValue(LastDishResults().frequencyGhz, GhzFormat);
  }
  if (item == 9) return std::string(13, ' ');
  const std::string label = W2imuSketchLabels[item + 1];
  return std::string(HornLines[item].indent, ' ') + label +
         FormatValue(horn.*HornLines[item].value, item == 2 ? DegreesFormat : MmFormat);
}

void ShowResultList(LineWriter toFile) {
  const DishResults& dish = LastDishResults();
  for (int item = 1; item <= 9; ++item) {
    const ResultLine& result = ResultLines[item - 1];
    ScreenText = FormatValue(dish.*result.value, result.format);
    if (toFile == nullptr) {
      if (result.screenRow == 0) continue;
      DrawText(67, result.screenRow, ScreenText);
      DrawText(44, result.screenRow, result.label);
    } else {
      WriteBuffer = HornPart(item);
      toFile(std::string(result.label) + ScreenText + WriteBuffer);
      if (item == 9) toFile("");
    }
  }
}

std::string CurveLine(const DishCurvePoint& p) {
  const NumberFormat column = Coarse(ColumnFormat);
  return FormatValue(p.radiusMm, column) + FormatValue(p.arcMm, column) +
         FormatValue(p.heightMm, column) + FormatValue(p.depthMm, Coarse(BoxFormat));
}

// The screen shows the first points; the rows below the rim point are blanked.
void ShowCurveTable(LineWriter toFile) {
  const DishResults& dish = LastDishResults();
  TextColour = Orange;
  if (toFile != nullptr) {
    for (const char* heading : CurveHeadings) toFile(heading);
    for (int i = 0; i < dish.curvePoints; ++i) toFile(CurveLine(dish.curve[i]));
    return;
  }
  // The first heading is orange, the others white.
  for (int q = 3; q < FirstCurveRow; ++q) {
    WriteText(10, static_cast<uint8_t>(q), CurveHeadings[q - 3]);
    TextColour = White;
  }
  for (int q = FirstCurveRow; q <= ScreenLastRow; ++q) {
    const int i = q - FirstCurveRow;
    const int last = dish.curvePoints - 1;
    TextColour = Yellow;
    WriteText(10, static_cast<uint8_t>(q), CurveLine(dish.curve[i < last ? i : last]));
    TextColour = White;
    if (i > last) ClearWindow(0, 10, static_cast<uint8_t>(q), 40, static_cast<uint8_t>(q));
  }
}

}  // namespace

void ShowDishResults(LineWriter toFile) {
  ShowResultList(toFile);
  ShowCurveTable(toFile);
}
