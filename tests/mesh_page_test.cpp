// SPDX-License-Identifier: GPL-2.0-or-later
// The dish-mesh leakage page: its results, the limits that follow the frequency and the
// spacing, and the order in which they clamp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/maths.h"
#include "calc/params.h"
#include "calculators/mesh.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

// Rows 24 frequency, 25 wire diameter, 26 spacing; the page opens on the frequency.
TEST(MeshPage, ResultsAndLimits) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const char* leakage;   // row 15, column 70
    const char* gainLoss;  // row 17
    const char* noise;     // row 19
    float spacing, wire;   // the fields after the run
  } cases[] = {
      {"defaults", {"3"}, " -11.1 dB ", "  0.35 dB ", "  22.6 K  ", 23.1f, 1.54f},
      // A fine mesh of thick wire: the wire is pulled down to a third of the new spacing.
      {"thick wire, close spacing",
       Keys({{"3", "Down"}, EnterField("7.700"), {"Down"}, EnterField("10.00")}), " -33.1 dB ",
       "  0.00 dB ", "  0.14 K  ", 10.0f, 10.0f / 3.0f},
      // The worst mesh the limits allow: a fifth of a wavelength, 25 times the wire.
      {"worst case", Keys({{"3", "Up"}, EnterField("46.26"), {"Up"}, EnterField("1.850")}),
       " -3.36 dB ", "  2.69 dB ", "   134 K  ", 46.26f, 1.85f},
      // A higher frequency pulls the spacing down to its new limit; the wire limits then
      // follow the clamped spacing (the wire, set with the old spacing, is within them).
      {"spacing follows the frequency",
       Keys({{"3", "Up"}, EnterField("46.26"), {"Down"}, EnterField("1.300")}), " -3.37 dB ",
       "  2.68 dB ", "   134 K  ", 46.122f, 1.8504f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.keys;
    args.push_back("dump:p");
    HeadlessResult r = RunHeadless(args);
    const std::string& p = r.dumps["p"];
    EXPECT_EQ(DumpCells(p, 15, 50, 20), "Leakage through mesh");
    EXPECT_EQ(DumpCells(p, 15, 70, 10), c.leakage);
    EXPECT_EQ(DumpCells(p, 17, 70, 10), c.gainLoss);
    EXPECT_EQ(DumpCells(p, 19, 70, 10), c.noise);
    EXPECT_NEAR(ParamValue[MeshSpacingParam], c.spacing, 1e-3f);
    EXPECT_NEAR(ParamValue[MeshWireParam], c.wire, 1e-3f);
    // The spacing's limits follow the wavelength, the wire's the spacing.
    EXPECT_FLOAT_EQ(ParamMin[MeshSpacingLimit], WavelengthMm / 50.0f);
    EXPECT_FLOAT_EQ(ParamMax[MeshSpacingLimit], WavelengthMm / 5.0f);
    EXPECT_FLOAT_EQ(ParamMin[MeshWireLimit], ParamValue[MeshSpacingParam] / 25.0f);
    EXPECT_FLOAT_EQ(ParamMax[MeshWireLimit], ParamValue[MeshSpacingParam] / 3.0f);
  }
}

TEST(MeshPage, LimitsShownAt1296MHz) {
  const struct {
    std::vector<std::string> keys;
    const char* limits;  // row 21 from column 57
  } cases[] = {
      {{"3", "Up"}, " 4.626 to 46.26  "},
      {{"3", "Down"}, " 0.924 to 7.700  "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.keys;
    args.push_back("dump:p");
    HeadlessResult r = RunHeadless(args);
    EXPECT_EQ(DumpCells(r.dumps["p"], 21, 57, 17), c.limits);
  }
}

// A new frequency typed here is the W2IMU horn's and the dish's as well.
TEST(MeshPage, FrequencyIsShared) {
  RunHeadless(Keys({{"3"}, EnterField("2.320")}));
  EXPECT_EQ(ParamValue[HornFrequencyParam], 2.32f);
  EXPECT_EQ(ParamValue[DishFrequencyParam], 2.32f);
}

TEST(MeshPage, SketchPixels) {
  RunHeadless({"3", "dump:p"});
  // clang-format off
  const struct {
    int x, y;
    bool lit;
  } pixels[] = {
      // wires: pairs of lines 5 pixels apart
      {24, 91, true},   {255, 91, true},  {256, 91, false}, {23, 91, false}, {100, 96, true},
      {100, 94, false}, {100, 304, true}, {31, 81, true},   {31, 315, true}, {31, 316, false},
      {36, 200, true},  {34, 210, false}, {244, 100, true},
      // marks right of and below the mesh
      {272, 93, true},  {295, 145, true}, {296, 145, false}, {280, 195, true}, {280, 200, true},
      {280, 198, false}, {138, 331, true}, {190, 360, true}, {190, 361, false},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.lit ? 15 : 0) << "(" << px.x << ", " << px.y << ")";
  }
}

TEST(DbToRatio, StatedValues) {
  const struct {
    long double db;
    long double ratio, tolerance;
  } cases[] = {{10.0L, 10.0L, 0.0L},
               {-3.0L, 0.5012L, 5e-5L},
               {0.0L, 1.0L, 0.0L},
               {30.0L, 1000.0L, 1e-3L},
               {-20.0L, 0.01L, 1e-8L}};
  for (const auto& c : cases) {
    long double ratio = DbToRatio(c.db);
    EXPECT_NEAR(static_cast<double>(ratio), static_cast<double>(c.ratio),
                static_cast<double>(c.tolerance))
        << c.db << " dB";
    EXPECT_EQ(ratio, static_cast<long double>(static_cast<float>(ratio))) << "a Single";
  }
}

}  // namespace
