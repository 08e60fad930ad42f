// SPDX-License-Identifier: GPL-2.0-or-later
// The corner-reflector page: the six designs chosen with F7 and F8, the rows written into
// the input box, the options from the configuration file, and the sketch.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/corner.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

const char* const RowLabels[11] = {"Frequency   GHz ",   "Dimension D (mm)",   "Dimension H (mm)",
                                   "Dimension S (mm)",   "Dimension L (mm)",   "Dimension W (mm)",
                                   "Minimum \"S\" (mm)", "Maximum \"S\" (mm)", "F7  Vee Angle A°",
                                   "Approx. gain dBi",   "F8 Short or Long"};

struct Design {
  const char* cells[9];  // columns 68..74 of rows 17..25
  const char* length;    // columns 70..74 of row 26
  int16_t angleChoice, lengthChoice;
};

// At 0.432 GHz (wavelength 0.693965 m); W is 0.6 wavelengths in every design.
const Design Vee45Short = {{"   291 ", "   637 ", "   416 ", "   833 ", "   416 ", "   347 ",
                            "   486 ", "  45.0 ", "  7.00 "},
                           "Short",
                           0,
                           0};
const Design Vee60Short = {{"   291 ", "   763 ", "   382 ", "   763 ", "   416 ", "   312 ",
                            "   451 ", "  60.0 ", "  9.00 "},
                           "Short",
                           1,
                           0};
const Design Vee90Short = {{"   291 ", "   687 ", "   243 ", "   486 ", "   416 ", "   173 ",
                            "   312 ", "  90.0 ", "  9.00 "},
                           "Short",
                           2,
                           0};
const Design Vee45Long = {{"   291 ", "  2124 ", "  1388 ", "  2776 ", "   416 ", "  1319 ",
                           "  1457 ", "  45.0 ", "  9.00 "},
                          "Long ",
                          0,
                          1};
const Design Vee60Long = {{"   291 ", "  1735 ", "   867 ", "  1735 ", "   416 ", "   798 ",
                           "   937 ", "  60.0 ", "  11.0 "},
                          "Long ",
                          1,
                          1};
const Design Vee90Long = {{"   291 ", "  2944 ", "  1041 ", "  2082 ", "   416 ", "   972 ",
                           "  1110 ", "  90.0 ", "  10.0 "},
                          "Long ",
                          2,
                          1};

void ExpectDesignShown(const std::string& dump, const Design& d) {
  for (int i = 0; i < 11; ++i) EXPECT_EQ(DumpCells(dump, 16 + i, 52, 16), RowLabels[i]);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(DumpCells(dump, 17 + i, 68, 7), d.cells[i]) << RowLabels[i + 1];
    EXPECT_EQ(FieldText[17 + i], d.cells[i]) << RowLabels[i + 1];
  }
  EXPECT_EQ(DumpCells(dump, 26, 70, 5), d.length);
  EXPECT_EQ(VeeAngleChoice, d.angleChoice);
  EXPECT_EQ(LengthChoice, d.lengthChoice);
  EXPECT_EQ(ParamValue[VeeAngleParam], d.angleChoice);
  EXPECT_EQ(ParamValue[LengthParam], d.lengthChoice);
}

// F7 cycles the angle 90, 45, 60, 90; F8 toggles the length; each press shows the design.
TEST(CornerPage, DesignsByKey) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const Design* design;
  } cases[] = {
      {"defaults", {"8"}, &Vee90Short},
      {"F7", {"8", "F7"}, &Vee45Short},
      {"F7 twice", {"8", "F7", "F7"}, &Vee60Short},
      {"F7 three times", {"8", "F7", "F7", "F7"}, &Vee90Short},
      {"F8", {"8", "F8"}, &Vee90Long},
      {"F8 twice", {"8", "F8", "F8"}, &Vee90Short},
      {"F7 F8", {"8", "F7", "F8"}, &Vee45Long},
      {"60 degrees long", {"8", "F7", "F7", "F8"}, &Vee60Long},
      {"Up and Down leave the choice alone", {"8", "F8", "Up", "Down"}, &Vee90Long},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessResult r = RunHeadless(c.keys);
    ExpectDesignShown(r.dumps["final"], *c.design);
    EXPECT_EQ(CurrentRow, 16);
  }
}

TEST(CornerPage, HighestFrequency) {
  HeadlessResult r = RunHeadless(Keys({{"8"}, EnterField("3.000")}));
  const Design at3GHz = {{"  42.0 ", "  98.9 ", "  35.0 ", "  70.0 ", "  60.0 ", "  25.0 ",
                          "  45.0 ", "  90.0 ", "  9.00 "},
                         "Short",
                         2,
                         0};
  ExpectDesignShown(r.dumps["final"], at3GHz);
  EXPECT_FLOAT_EQ(ParamValue[CornerFrequencyParam], 3.0f);
}

// The options come from lines 1 and 2 of the configuration file; values no key can give
// are refused there, and the page opens with the defaults.
TEST(CornerPage, OptionsFromTheConfigurationFile) {
  const struct {
    const char* name;
    const char* lines;
    const Design* design;
  } cases[] = {
      {"60 degrees, long", "1\r\n1\r\n", &Vee60Long},
      {"45 degrees, short", "0\r\n0\r\n", &Vee45Short},
      {"out of range", "7\r\n-3\r\n", &Vee90Short},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = MakeTempDir();
    std::ofstream(dir + "/VELDRAN_.CFG", std::ios::binary) << c.lines;
    HeadlessResult r = RunHeadless({"--dir", dir, "8"});
    ExpectDesignShown(r.dumps["final"], *c.design);
  }
}

// Choices that no key gives, set behind the page's back, are pulled to the nearest design
// and stored so, rather than read past the design tables.
TEST(CornerReflector, ChoicesOutsideTheirRange) {
  const struct {
    int16_t angle, length;
    const char* angleText;
    const char* gainText;
    int16_t mendedAngle, mendedLength;
  } cases[] = {
      {7, -3, "  90.0 ", "  9.00 ", 2, 0},
      {-1, 5, "  45.0 ", "  9.00 ", 0, 1},
      {3, 2, "  90.0 ", "  10.0 ", 2, 1},
      {1, 1, "  60.0 ", "  11.0 ", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.angle << ", " << c.length);
    RunHeadless({"8"});
    VeeAngleChoice = c.angle;
    LengthChoice = c.length;
    ParamValue[VeeAngleParam] = c.angle;
    ParamValue[LengthParam] = c.length;
    CalcCornerReflector();
    EXPECT_EQ(FieldText[24], c.angleText);
    EXPECT_EQ(FieldText[25], c.gainText);
    EXPECT_EQ(VeeAngleChoice, c.mendedAngle);
    EXPECT_EQ(LengthChoice, c.mendedLength);
    EXPECT_EQ(ParamValue[VeeAngleParam], c.mendedAngle);
    EXPECT_EQ(ParamValue[LengthParam], c.mendedLength);
  }
}

TEST(CornerSketch, Pixels) {
  HeadlessResult r = RunHeadless({"8"});
  // clang-format off
  const struct {
    int x, y, colour;
  } pixels[] = {
      // the panels meeting at (130, 152) and the dotted line above the upper one
      {130, 152, 15}, {230, 52, 15},  {230, 252, 15}, {231, 251, 0},  {122, 140, 15},
      {125, 137, 0},  {124, 138, 15},
      // the front view: dashed H line, side edges, top and bottom edges
      {100, 281, 15}, {100, 284, 0},  {100, 289, 15}, {120, 300, 15}, {240, 476, 15},
      {239, 476, 15}, {120, 280, 15}, {119, 280, 0},  {155, 131, 15}, {155, 135, 0},
      // the dipole in colour 4: end-on over the "o" beside the apex, the two halves with
      // their gap
      {201, 150, 4},  {204, 155, 4},  {203, 156, 0},  {133, 375, 4},  {178, 380, 4},
      {180, 377, 0},  {182, 375, 4},  {227, 380, 4},  {228, 377, 0},
      // the F7 hint: XOR 7 over the box's colour 3 gives colour 4
      {417, 24 * 16 + 2, 4}, {423, 24 * 16 + 2, 3},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.colour) << "(" << px.x << ", " << px.y << ")";
  }
  const std::string& p = r.dumps["final"];
  EXPECT_EQ(DumpCells(p, 13, 13, 9), "Reflector");
  EXPECT_EQ(DumpCells(p, 9, 2, 9), "SIDE VIEW");
  EXPECT_EQ(DumpCells(p, 23, 32, 10), "FRONT VIEW");
  EXPECT_EQ(DumpCells(p, 9, 27, 7), "←Dipole");
  EXPECT_EQ(DumpCells(p, 22, 22, 1), "D");
}

}  // namespace
