// SPDX-License-Identifier: GPL-2.0-or-later
// The parabolic dish page: its results, curve table, limits and side view, and the dish
// part of its design-data file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/params.h"
#include "calculators/dish.h"
#include "pc/render.h"
#include "tests/support/export_support.h"
#include "tests/support/page_helpers.h"

namespace {

struct ShownResult {
  int row;
  const char* label;  // at column 44
  const char* value;  // at column 67
};

TEST(Dish, DefaultDesignShowsItsResults) {
  HeadlessResult r = RunHeadless({"1", "dump:dish"});
  const std::string& dump = r.dumps["dish"];
  // clang-format off
  const ShownResult results[] = {
      {4, "       Antenna diameter", " 10.00 m  "},
      {6, "Optimum feed beam width", " 106.3 deg"},
      {8, "Space taper at dish rim", " -1.94 dB "},
      {10, "      Antenna frequency", " 1.296 GHz"},
      {12, "  Gain at 55% efficency", "  40.1 dBi"},
      {14, "      Antenna beamwidth", " 1.619 deg"},
      {16, "Maximum  mesh hole size", " 23.13 mm"},
  };
  // clang-format on
  for (const ShownResult& res : results) {
    SCOPED_TRACE(res.label);
    EXPECT_EQ(DumpCells(dump, res.row, 44, 23), res.label);
    const std::string value = res.value;
    EXPECT_EQ(DumpCells(dump, res.row, 67, static_cast<int>(value.size())), value);
  }
  // Focal distance and depth are computed but not listed on the screen; the depth divides by
  // the Single below 16, so it lies a unit in the last place above 1.25.
  EXPECT_FLOAT_EQ(ParamValue[DishFocalDistanceParam], 5.0f);
  EXPECT_FLOAT_EQ(ParamValue[DishDepthParam], 1.25f);
  EXPECT_EQ(LastDishResults().radiusM, 5.0f);
}

TEST(Dish, CurveTableRunsFromTheVertexToTheRimInSteps) {
  HeadlessResult r = RunHeadless({"1", "dump:dish"});
  const std::string& dump = r.dumps["dish"];
  EXPECT_EQ(DumpCells(dump, 3, 10, 32), "  Parabolic curve in millimetres");
  EXPECT_EQ(DumpCells(dump, 6, 10, 32), "   V X     V R      XX     RR   ");
  EXPECT_EQ(DumpCells(dump, 7, 10, 31), "  0.00    0.00    0.00    1250 ");
  // V X = 250.004, 500.004, ... 4750.004 mm on rows 8..26.
  char expected[16];
  for (int k = 1; k <= 19; ++k) {
    std::snprintf(expected, sizeof expected, "%6d  ", 250 * k);
    EXPECT_EQ(DumpCells(dump, 7 + k, 10, 8), expected) << "row " << 7 + k;
  }
  EXPECT_EQ(DumpCells(dump, 27, 10, 31), "  5000    5201    1250    0.00 ");
  EXPECT_EQ(DumpCells(dump, 28, 10, 31), std::string(31, ' '));
}

// The data rows of the curve in a dish file: the lines after the fourth heading.
std::vector<std::string> CurveLines(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "   V X     V R      XX     RR   ") {
      return std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1, lines.end());
    }
  }
  return {};
}

// The screen shows at most 22 data rows (7..28), the file at most 52; both end with a
// single row at the rim.
TEST(Dish, CurveTableEndsWithOneRimRowOrIsCutOff) {
  struct StepCase {
    const char* step;          // typed over the V X step
    int screenRows, fileRows;  // data rows shown and written
    const char* lastOnScreen;  // the last data row's V X text
    const char* lastInFile;
  };
  const StepCase cases[] = {
      {"250.0", 21, 21, "  5000  ", "  5000  "},
      {" 2500", 3, 3, "  5000  ", "  5000  "},
      {"1.000", 22, 52, "  21.0  ", "  51.0  "},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step);
    HeadlessResult r =
        RunHeadless(Script({"1", "Up", std::string("keys:") + c.step, "Enter", "F3", "dump:dish"}));
    const std::string& dump = r.dumps["dish"];
    const int lastRow = 6 + c.screenRows;
    EXPECT_EQ(DumpCells(dump, lastRow, 10, 8), c.lastOnScreen);
    for (int row = lastRow + 1; row <= 28; ++row) {
      EXPECT_EQ(DumpCells(dump, row, 10, 31), std::string(31, ' ')) << "row " << row;
    }
    const std::vector<std::string> curve =
        CurveLines(DosLines(ReadBytes(LastRunDir() + "/DISHHORN.001")));
    ASSERT_EQ(curve.size(), static_cast<size_t>(c.fileRows));
    EXPECT_EQ(curve.back().substr(0, 8), c.lastInFile);
  }
}

TEST(Dish, FileListsTheResultsBesideTheFeedHorn) {
  RunHeadless({"1", "F3"});
  const std::vector<std::string> lines = DosLines(ReadBytes(LastRunDir() + "/DISHHORN.001"));
  ASSERT_GE(lines.size(), 13u);
  struct FileResult {
    const char* label;
    const char* value;
    const char* horn;  // the horn label, ending at character 51 of the line
  };
  const FileResult results[] = {
      {"       Antenna diameter", " 10.00 m  ", nullptr},
      {"     V F Focal distance", " 5.000 m  ", "Angle"},
      {"      Antenna F/D ratio", " 0.500  ", "Diameter B"},
      {"Optimum feed beam width", " 106.3 deg", "Length B"},
      {"Space taper at dish rim", " -1.94 dB ", "Diameter A"},
      {"      Antenna frequency", " 1.296 GHz", "Length A"},
      {"  Gain at 55% efficency", "  40.1 dBi", "Probe length"},
      {"      Antenna beamwidth", " 1.619 deg", "Probe position"},
      {"Maximum  mesh hole size", " 23.13 mm", nullptr},
  };
  for (size_t i = 0; i < 9; ++i) {
    const FileResult& res = results[i];
    const std::string& line = lines[3 + i];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.substr(0, 23), res.label);
    EXPECT_EQ(line.substr(23, std::string(res.value).size()), res.value);
    if (res.horn != nullptr) {
      const std::string horn = res.horn;
      ASSERT_GE(line.size(), 57u);
      EXPECT_EQ(line.substr(51 - horn.size(), horn.size()), horn);
    }
  }
  EXPECT_EQ(lines[3].substr(33), "  N.B. For dish F/D 0.55 and 1.296 GHz");
  EXPECT_EQ(lines[11], std::string("Maximum  mesh hole size 23.13 mm") + std::string(13, ' '));
  EXPECT_EQ(lines[12], "");
}

struct DishEdit {
  const char* what;
  std::vector<std::string> keys;              // after opening the page
  std::vector<std::pair<int, float>> values;  // ParamValue index and expected value
};

TEST(Dish, EditingOneShapeInputDerivesTheOthers) {
  const DishEdit cases[] = {
      {"depth 2 m",
       Script({"Up", "Up", "keys:2.000", "Enter"}),
       {{14, 0.3125f}, {13, 3.125f}, {15, 2.0f}}},
      {"focal distance 4 m",
       Script({"Down", "Down", "keys:4.000", "Enter"}),
       {{14, 0.4f}, {13, 4.0f}, {15, 1.5625f}}},
      {"F/D 0.4",
       Script({"Down", "Down", "Down", "keys:0.400", "Enter"}),
       {{14, 0.4f}, {13, 4.0f}, {15, 1.5625f}}},
      {"diameter 3 m resets the V X step",
       Script({"Down", "keys:3.000", "Enter"}),
       {{12, 3.0f}, {16, 75.0f}, {13, 1.5f}}},
      {"a frequency the diameter still spans keeps the step",
       Script({"keys:2.304", "Enter"}),
       {{11, 2.304f}, {12, 10.0f}, {16, 250.0f}}},
      // 4 wavelengths at 0.1 GHz are 11.99 m: the diameter is raised and the step follows.
      {"a frequency that makes the dish too small",
       Script({"keys:0.100", "Enter"}),
       {{11, 0.1f}, {12, 11.99172f}, {16, 299.793f}}},
  };
  for (const DishEdit& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> tokens = {"1"};
    tokens.insert(tokens.end(), c.keys.begin(), c.keys.end());
    RunHeadless(tokens);
    for (const auto& [index, value] : c.values) {
      EXPECT_NEAR(ParamValue[index], value, std::fabs(value) * 2e-6f)
          << "ParamValue[" << index << "]";
    }
  }
}

TEST(Dish, TooSmallDiameterIsShownRaised) {
  HeadlessResult r = RunHeadless(Script({"1", "keys:0.100", "Enter", "dump:dish"}));
  EXPECT_EQ(FieldCells(r.dumps["dish"], 22, 0), " 11.99 ");
  EXPECT_EQ(FieldCells(r.dumps["dish"], 26, 0), " 299.8 ");
  EXPECT_TRUE(DishTooSmall);
}

TEST(Dish, LimitsOfEachFieldFollowTheDiameter) {
  struct LimitsCase {
    int downs;
    const char* shown;  // at column 57 of row 18
  };
  const LimitsCase cases[] = {
      {0, " 0.100 to 50.00 "}, {1, " 0.925 to 100.0 "}, {2, " 2.510 to 10.00 "},
      {3, " 0.251 to 1.000 "}, {4, " 0.625 to 2.490 "}, {5, " 1.000 to  2500 "},
  };
  for (const LimitsCase& c : cases) {
    std::vector<std::string> keys = {"1"};
    for (int i = 0; i < c.downs; ++i) keys.push_back("Down");
    keys.push_back("dump:dish");
    HeadlessResult r = RunHeadless(keys);
    EXPECT_EQ(DumpCells(r.dumps["dish"], 18, 57, 16), c.shown) << "row " << 21 + c.downs;
  }
}

// The side view: the vertex-plane and rim-plane lines and the parabola between them,
// x = ((y - 247)^2 + 350) div 710 + 19.
TEST(Dish, SideViewDrawsTheProfileBetweenTheTwoPlanes) {
  HeadlessResult r = RunHeadless({"1", "dump:dish"});
  const uint32_t white = EgaToRgb(0x3F);
  struct PixelCase {
    int x, y;
    bool white;
  };
  // clang-format off
  const PixelCase pixels[] = {
      {17, 64, true},  {17, 430, true},  {17, 431, false},   // vertex plane XX
      {66, 64, true},  {66, 430, true},  {66, 431, false},   // rim plane RR
      {19, 247, true}, {18, 247, false}, {20, 247, false},   // the vertex
      {49, 100, true}, {48, 100, false}, {50, 100, false},   // (147^2 + 350) div 710 = 30
      {49, 394, true}, {30, 160, true},  {31, 160, false},   // (87^2 + 350) div 710 = 11
  };
  // clang-format on
  for (const PixelCase& p : pixels) {
    EXPECT_EQ(DumpPixelRgb(r, "dish", p.x, p.y) == white, p.white) << p.x << "," << p.y;
  }
  const std::string& dump = r.dumps["dish"];
  EXPECT_EQ(DumpCells(dump, 3, 1, 8), "X      R");
  EXPECT_EQ(DumpCells(dump, 27, 1, 8), "X      R");
  EXPECT_EQ(DumpCells(dump, 15, 1, 1), "V");
}

// At 50 GHz the smallest dish, 0.024 m, takes a focal distance of 0.006 m, its displayed
// lower limit, although that gives F/D 0.25, below the ratio's limit of 0.251: the ratio is
// held to its limit and the focal distance follows it.
TEST(Dish, FocalDistanceAtItsRoundedLimitKeepsTheRatioWithinItsLimits) {
  HeadlessResult r =
      RunHeadless(Script({"1", "keys:50.00", "Enter", "Down", "Home", "keys: 0.024 ", "Enter",
                          "Down", "Home", "keys: 0.006 ", "Enter", "dump:dish"}));
  EXPECT_FLOAT_EQ(ParamValue[DishFdRatioParam], 0.251f);
  EXPECT_FLOAT_EQ(ParamValue[DishFocalDistanceParam],
                  static_cast<float>(0.251f * static_cast<long double>(0.024f)));
  EXPECT_EQ(DumpCells(r.dumps["dish"], 6, 67, 10), " 179.5 deg");
  EXPECT_EQ(DumpCells(r.dumps["dish"], 8, 67, 10), " -5.99 dB ");
  EXPECT_EQ(DumpCells(r.dumps["dish"], 24, 68, 7), " 0.251 ");
  EXPECT_EQ(r.exitStatus, 0);
}

}  // namespace
