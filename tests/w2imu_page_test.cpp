// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU feed-horn page: both designs, the S key, and F/D values the editor never lets in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/page.h"
#include "calc/params.h"
#include "calculators/named_results.h"
#include "calculators/w2imu.h"
#include "pc/fault.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

struct HornTexts {
  const char* angle;      // row 4, column 43
  const char* diameterB;  // row 12, column 13
  const char* lengthB;    // row 21, column 17
};

// Diameter A, length A and the probe are the published values in both designs.
void ExpectFixedSection(const std::string& p) {
  EXPECT_EQ(DumpCells(p, 12, 51, 9), " 164.2 mm");
  EXPECT_EQ(DumpCells(p, 17, 58, 9), " 185.1 mm");
  EXPECT_EQ(DumpCells(p, 9, 70, 9), " 53.20 mm");
  EXPECT_EQ(DumpCells(p, 4, 61, 9), " 80.96 mm");
}

TEST(W2imuPage, DesignsAt1296MHz) {
  const std::vector<std::string> toFd = {"2", "S", "Up"};
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> keys;
    HornTexts horn;
    const char* note;     // row 24
    const char* fdLine;   // row 25, columns 1..32
    const char* fdField;  // row 25, the input's number (the cursor may stand in the last cell)
    int firstFieldRow;
  } cases[] = {
      {"scaled", {"2"}, {" 30.00 deg", " 300.7 mm", " 314.6 mm"},
       "Scaled dimensions for output waveguide.", "Suitable for a F/D ratio of 0.55", " 0.550", 26},
      {"formula 0.55", {"2", "S"}, {" 34.43 deg", " 299.6 mm", " 312.7 mm"},
       "Output waveguide dimensions from QUELM ", "formulas for a F/D ratio of 0.55", " 0.550", 25},
      {"formula 0.52", Keys({toFd, EnterField("0.52")}), {" 36.42 deg", " 283.3 mm", " 220.5 mm"},
       "Output waveguide dimensions from QUELM ", "formulas for a F/D ratio of 0.52", " 0.520", 25},
      {"formula 0.77", Keys({toFd, EnterField("0.77")}), {" 24.60 deg", " 419.5 mm", " 841.2 mm"},
       "Output waveguide dimensions from QUELM ", "formulas for a F/D ratio of 0.77", " 0.770", 25},
      // Back through the scaled design the user's F/D is gone: 0.55 again.
      {"S twice from 0.65", Keys({toFd, EnterField("0.65"), {"S", "S"}}),
       {" 34.43 deg", " 299.6 mm", " 312.7 mm"},
       "Output waveguide dimensions from QUELM ", "formulas for a F/D ratio of 0.55", " 0.550", 25},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.keys;
    args.push_back("dump:p");
    HeadlessResult r = RunHeadless(args);
    const std::string& p = r.dumps["p"];
    EXPECT_EQ(DumpCells(p, 4, 43, 10), c.horn.angle);
    EXPECT_EQ(DumpCells(p, 12, 13, 9), c.horn.diameterB);
    EXPECT_EQ(DumpCells(p, 21, 17, 9), c.horn.lengthB);
    ExpectFixedSection(p);
    EXPECT_EQ(DumpCells(p, 24, 1, 39), c.note);
    EXPECT_EQ(DumpCells(p, 25, 1, 32), c.fdLine);
    EXPECT_EQ(DumpCells(p, 25, 68, 6), c.fdField);
    EXPECT_EQ(FirstFieldRow, c.firstFieldRow);
    EXPECT_EQ(W2imuFdText(LastW2imuResults().fdRatio), std::string(c.fdLine).substr(27));
  }
}

// The scaled design makes the F/D a fixed value: returning to it moves the selection off it.
TEST(W2imuPage, ScaledDesignTakesTheSelectionToTheFrequency) {
  RunHeadless({"2", "S", "Up"});
  EXPECT_EQ(CurrentRow, 25);
  RunHeadless({"2", "S", "Up", "S", "Up"});
  EXPECT_EQ(CurrentRow, 26);
  EXPECT_EQ(FirstFieldRow, 26);
  EXPECT_EQ(ParamValue[W2imuFdParam], 0.55f);
}

// The side view: dashed diameter lines, walls, the connector and the conical step between
// the two sections, white on the background; gaps and neighbours stay background.
TEST(W2imuPage, SketchPixels) {
  RunHeadless({"2", "dump:p"});
  // clang-format off
  const struct {
    int x, y;
    bool lit;
  } pixels[] = {
      {129, 66, true},  {129, 69, false}, {129, 73, true},  {129, 307, true}, {129, 308, false},
      {435, 122, true}, {435, 126, false}, {435, 252, true}, {435, 253, false},
      {16, 62, true},   {16, 63, true},   {16, 312, true},  {15, 200, false},
      {264, 200, true}, {368, 200, true}, {559, 200, true}, {560, 200, false},
      {263, 343, true}, {264, 343, true}, {15, 343, false},
      {472, 95, true},  {487, 95, true},  {480, 163, true}, {480, 164, false},
      {568, 119, true}, {615, 165, true}, {616, 165, false},
      {272, 62, true},  {335, 62, true},  {336, 62, false},
      {544, 118, true}, {544, 257, true},
      // the conical step: y = 11x/20 - 83 above, 458 - 11x/20 below
      {300, 82, true},  {300, 83, false}, {300, 293, true}, {300, 292, false}, {367, 118, true},
      {367, 257, true},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.lit ? 15 : 0) << "(" << px.x << ", " << px.y << ")";
  }
}

// Values the editor refuses can still be in the table (a hand-edited configuration file);
// the formula design then works with the nearest permitted F/D instead of failing.
float OutOfRangeFd;
void DesignWithOutOfRangeFd() {
  ParamValue[W2imuFdParam] = OutOfRangeFd;
  DesignW2imuHorn(2);
}

TEST(W2imuPage, OutOfRangeFdUsesTheNearestLimit) {
  const struct {
    float fd;
    float used;
  } cases[] = {{0.3f, 0.52f}, {0.5177f, 0.52f}, {-1.0f, 0.52f}, {1e30f, 0.77f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fd);
    RunHeadless({"2", "S"});
    ParamValue[W2imuFdParam] = c.used;
    DesignW2imuHorn(1);
    const NamedResults expected = W2imuNamedResults();

    OutOfRangeFd = c.fd;
    PcRunResult run = PcRunGuarded(DesignWithOutOfRangeFd);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(ParamValue[W2imuFdParam], c.used);
    const NamedResults results = W2imuNamedResults();
    ASSERT_EQ(results.size(), expected.size());
    for (size_t i = 0; i < results.size(); ++i)
      EXPECT_EQ(results[i].value, expected[i].value) << results[i].name;
    EXPECT_TRUE(std::isfinite(LastW2imuResults().lengthBMm));
  }
}

// The dish export computes the horn without touching the screen.
TEST(W2imuPage, ComputationOnlyDrawsNothing) {
  RunHeadless({"2", "S"});
  FirstDraw = false;
  const uint32_t before = Vga.generation;
  ParamValue[W2imuFdParam] = 0.6f;
  PcRunResult run = PcRunGuarded([] { DesignW2imuHorn(1); });
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Vga.generation, before);
  EXPECT_EQ(W2imuFdText(LastW2imuResults().fdRatio), " 0.60");
  // Diameter B is 2.355 F/D wavelengths.
  EXPECT_FLOAT_EQ(LastW2imuResults().diameterBMm / WavelengthMm, 0.6f * 2.355f);
}

}  // namespace
