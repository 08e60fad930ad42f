// SPDX-License-Identifier: GPL-2.0-or-later
// The dish's result list and parabolic curve table, on the screen or into the dish
// design-data file beside the W2IMU horn it feeds.
#include <cmath>
#include <string>

#include "calc/format.h"
#include "calc/maths.h"
#include "calc/params.h"
#include "calculators/dish.h"
#include "calculators/w2imu.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

struct DishResult {
  const char* label;
  int index;
  uint8_t mode;
  int16_t screenRow;  // 0: not shown on the screen
};

const DishResult DishResults[10] = {
    {"", 0, 0, 0},
    {"       Antenna diameter", DishDiameterParam, 3, 4},
    {"     V F Focal distance", DishFocalDistanceParam, 3, 0},
    {"      Antenna F/D ratio", DishFdRatioParam, 8, 0},
    {"Optimum feed beam width", DishFeedAngleParam, 4, 6},
    {"Space taper at dish rim", DishRimTaperParam, 15, 8},
    {"      Antenna frequency", DishFrequencyParam, 2, 10},
    {"  Gain at 55% efficency", DishGainParam, 19, 12},
    {"      Antenna beamwidth", DishBeamwidthParam, 4, 14},
    {"Maximum  mesh hole size", DishMeshHoleParam, 6, 16},
};

// Spaces before the horn values of items 2..8, so each starts at character 52 of its line.
const int HornValueIndent[9] = {0, 0, 13, 10, 10, 8, 10, 6, 4};

const char* const CurveHeadings[4] = {
    "  Parabolic curve in millimetres",
    "  Radius  Radius  Height  Depth ",
    "  along   along    from   from  ",
    "   V X     V R      XX     RR   ",
};

// The last line of the table: the screen ends at row 28, the file after the rim.
constexpr int16_t ScreenLastRow = 28, FileLastRow = 58;

std::string HornPart(int item) {
  if (item == 1) {
    return "  N.B. For dish F/D" + W2imuFdText + " and" +
           FormatValue(ParamValue[DishFrequencyParam], 2);
  }
  if (item == 9) return std::string(13, ' ');
  // Entry item + 2 of the sketch labels, counted from 1: "Angle" .. "Probe position".
  const std::string label = W2imuSketchLabels[item + 1];
  const float value = static_cast<float>(static_cast<Real>(W2imuDims[item]) * WavelengthMm);
  return std::string(HornValueIndent[item], ' ') + label + FormatValue(value, item == 2 ? 4 : 6);
}

void ShowResultList(LineWriter toFile) {
  for (int item = 1; item <= 9; ++item) {
    const DishResult& result = DishResults[item];
    ScreenText = FormatValue(ParamValue[result.index], result.mode);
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

// One row of the curve at radius x (mm) along the vertex plane: x, the arc length from the
// vertex, the height above the vertex plane and the depth below the rim plane.
std::string CurveRow(float x) {
  const Real focalMm = static_cast<Real>(4.0f) * 1000.0f * ParamValue[DishFocalDistanceParam];
  const float h = static_cast<float>(static_cast<Real>(x) * x / focalMm);
  const float d = static_cast<float>(static_cast<Real>(x) * 2.0f);
  const float e = static_cast<float>(
      std::sqrt(static_cast<Real>(h) * h * 4.0f + static_cast<Real>(d) * d / 4.0f));
  const Real hx = h, dx = d, ex = e;
  const float s = static_cast<float>(
      (dx * dx / (8.0f * hx) * std::log((4.0f * hx + 2.0f * ex) / dx) + ex) / 2.0f);
  return FormatValue(x, 18) + FormatValue(s, 18) + FormatValue(h, 18) +
         FormatValue(
             static_cast<float>(static_cast<Real>(ParamValue[DishDepthParam]) * 1000.0f - h), 11);
}

void ShowCurveTable(LineWriter toFile) {
  const bool toScreen = toFile == nullptr;
  const int16_t lastRow = toScreen ? ScreenLastRow : FileLastRow;
  float x = 0.004f;  // the vertex row; 0 would divide by zero
  int rimCount = 1;
  TextColour = Orange;
  for (int q = 3; q <= lastRow; ++q) {
    std::string line;
    if (q <= 6) {
      line = CurveHeadings[q - 3];
    } else {
      line = CurveRow(x);
      x = static_cast<float>(static_cast<Real>(x) + ParamValue[DishCurveStepParam]);
      const Real rimMm = static_cast<Real>(DishRadius) * 1000.0f;
      if (!(x < rimMm)) {
        x = static_cast<float>(rimMm);
        ++rimCount;
      }
    }
    if (toScreen) {
      if (q >= 7) TextColour = Yellow;
      WriteText(10, static_cast<uint8_t>(q), line);
      TextColour = White;
      // Rows after the rim row are blanked.
      if (rimCount > 3) ClearWindow(0, 10, static_cast<uint8_t>(q), 40, static_cast<uint8_t>(q));
    } else {
      toFile(line);
      if (rimCount > 2) break;
    }
  }
}

}  // namespace

void ShowDishResults(LineWriter toFile) {
  ShowResultList(toFile);
  ShowCurveTable(toFile);
}
