// SPDX-License-Identifier: GPL-2.0-or-later
// The discone page: six dimensions in the input box from the one frequency field, kept for
// the design-data file, and the sketch.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "pc/vga.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

const char DimensionLetters[] = "HSLWAB";  // rows 21..26

TEST(DisconePage, Dimensions) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    float frequency;
    const char* cells[6];  // columns 68..74 of rows 21..26
  } cases[] = {
      // Mode 11 drops a decimal: 492.01 loses it, 23.34 keeps one, 6.995 keeps two.
      {"defaults",
       {"7"},
       0.144f,
       {"   492 ", "  7.00 ", "   560 ", "  23.3 ", "   408 ", "   583 "}},
      {"highest frequency",
       Keys({{"7"}, EnterField("3.000")}),
       3.0f,
       {"  23.6 ", "  0.34 ", "  26.9 ", "  1.12 ", "  19.6 ", "  28.0 "}},
      // S = 10.07 mm has crossed into the next decade, so it shows one decimal.
      {"lowest frequency",
       Keys({{"7"}, EnterField("0.100")}),
       0.1f,
       {"   709 ", "  10.1 ", "   806 ", "  33.6 ", "   588 ", "   840 "}},
      {"Up stays on the frequency",
       {"7", "Up"},
       0.144f,
       {"   492 ", "  7.00 ", "   560 ", "  23.3 ", "   408 ", "   583 "}},
      {"Down after an edit stays on the frequency",
       {"7", "type:1", "Down"},
       1.144f,
       {"  61.9 ", "  0.88 ", "  70.5 ", "  2.94 ", "  51.4 ", "  73.4 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessResult r = RunHeadless(c.keys);
    const std::string& p = r.dumps["final"];
    EXPECT_EQ(CurrentRow, 20);
    EXPECT_FLOAT_EQ(ParamValue[DisconeFrequencyParam], c.frequency);
    EXPECT_EQ(DumpCells(p, 20, 52, 16), "Frequency   GHz ");
    for (int i = 0; i < 6; ++i) {
      const int row = 21 + i;
      std::string label = "Dimension H (mm)";
      label[10] = DimensionLetters[i];
      EXPECT_EQ(DumpCells(p, row, 52, 16), label);
      EXPECT_EQ(DumpCells(p, row, 68, 7), c.cells[i]) << label;
      EXPECT_EQ(FieldText[row], c.cells[i]) << label;
    }
  }
}

// F3 with the frequency still being typed saves the dimensions of the new frequency.
TEST(DisconePage, SavedDesignHasTheNewDimensions) {
  RunHeadless({"7", "Home", "Space", "type:1.296", "F3"});
  std::ifstream in(LastRunDir() + "/DISCONE_.001", std::ios::binary);
  ASSERT_TRUE(in) << "no design-data file";
  std::stringstream text;
  text << in.rdbuf();
  for (const char* line :
       {"Frequency   GHz  1.296 \r\n", "Dimension H (mm)  54.7 \r\n", "Dimension S (mm)  0.78 \r\n",
        "Dimension L (mm)  62.2 \r\n", "Dimension W (mm)  2.59 \r\n", "Dimension A (mm)  45.4 \r\n",
        "Dimension B (mm)  64.8 \r\n"}) {
    EXPECT_NE(text.str().find(line), std::string::npos) << line;
  }
}

TEST(DisconeSketch, Pixels) {
  HeadlessResult r = RunHeadless({"7"});
  // clang-format off
  const struct {
    int x, y;
    bool lit;
  } pixels[] = {
      // the cone's slant edges from the apex (y 120) to the base (y 380), and the dashed
      // line beside the right-hand edge: on where y mod 16 >= 8
      {185, 120, true},  {206, 120, true}, {32, 380, true},   {359, 380, true},
      {200, 250, false}, {222, 120, true}, {227, 128, false}, {232, 136, true},
      // the disc (two rows), the height line and the feed line
      {80, 107, true},   {311, 108, true}, {79, 107, false},  {312, 107, false},
      {20, 117, true},   {20, 200, true},  {20, 371, true},   {183, 131, true},
      {183, 167, true},  {183, 168, false}, {207, 150, true}, {206, 150, false},
  };
  // clang-format on
  for (const auto& px : pixels) {
    EXPECT_EQ(VgaPixel(px.x, px.y), px.lit ? 15 : 0) << "(" << px.x << ", " << px.y << ")";
  }
  // Captions on text rows (the others stand at pixel rows, and lines cross the arrow heads).
  const struct {
    int row, col, count;
    const char* text;
  } texts[] = {{22, 23, 4, "Cone"},
               {25, 20, 10, "Diameter B"},
               {5, 20, 10, "Diameter A"},
               {9, 24, 1, "W"},
               {15, 2, 1, "H"}};
  for (const auto& t : texts) {
    EXPECT_EQ(DumpCells(r.dumps["final"], t.row, t.col, t.count), t.text);
  }
}

}  // namespace
