// SPDX-License-Identifier: GPL-2.0-or-later
// F3 on each page writes the page's design, byte for byte as a DOS text file: the header
// with the date, the title, the input lines as the box shows them, and the result block
// as the screen shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/export_support.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

struct PageFile {
  const char* key;       // the menu digit
  const char* fileName;  // the first file of its kind
  const char* title;
  std::vector<std::string> fieldLines;  // the defaults as the input box shows them
  int resultColumn, resultFirstRow;     // the block read back from the screen (28 = none)
};

// Text the dump holds where the program, which reads the result block back from the pixels,
// reads no character: the conical horn's sketch label " MA ", drawn at a pixel line so that
// it stands across the cells of two rows, of which the dump gives it the heading's row.
struct SketchLabel {
  const char* page;  // the menu digit
  int row, col, count;
};
constexpr SketchLabel UnreadLabels[] = {{"5", 17, 26, 4}};

// Cells of a dump as the program reads them back: the full block and a sketch label as spaces.
std::string ReadBack(const std::string& page, const std::string& dump, int row, int col,
                     int count) {
  std::string text = DumpCells(dump, row, col, count);
  for (const SketchLabel& label : UnreadLabels) {
    if (page != label.page || row != label.row) continue;
    const int from = std::max(label.col, col), to = std::min(label.col + label.count, col + count);
    if (from < to) text.replace(from - col, to - from, to - from, ' ');
  }
  for (const char* unreadable : {"\xE2\x96\x88"}) {
    for (size_t at = text.find(unreadable); at != std::string::npos; at = text.find(unreadable)) {
      text.replace(at, 3, " ");
    }
  }
  return text;
}

class PageFileTest : public ::testing::TestWithParam<PageFile> {};

TEST_P(PageFileTest, HoldsHeaderTitleInputsAndTheResultsOnScreen) {
  const PageFile& page = GetParam();
  HeadlessResult run = RunHeadless({page.key, "dump:page", "F3", "dump:saved"});
  ASSERT_EQ(run.errors, "");
  std::vector<std::string> expected = {DataHeader, "", page.title, ""};
  expected.insert(expected.end(), page.fieldLines.begin(), page.fieldLines.end());
  expected.push_back("");
  for (int row = page.resultFirstRow; row <= 27; ++row) {
    expected.push_back(ReadBack(page.key, run.dumps["page"], row, page.resultColumn + 1, 28));
  }
  EXPECT_EQ(ReadBytes(LastRunDir() + "/" + page.fileName), CrLfLines(expected));
  EXPECT_EQ(DirNames(LastRunDir()), std::vector<std::string>{page.fileName});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pages, PageFileTest,
    ::testing::Values(
        PageFile{"4", "PYRAMIDL.001", "Optimum Gain Pyramidal Horn  ",
                 {"Design Freq.  GHz 10.00 ", "Required gain dBi 20.00 ", "W'guide width  mm 22.86 ",
                  "W'guide height mm 10.16 "},
                 1, 17},
        PageFile{"5", "CONICAL_.001", "Optimum Gain Conical Horn    ",
                 {"Waveguide dia. mm 20.00 ", "Design Freq.  GHz 10.00 ", "Required gain dBi 20.00 "},
                 1, 17},
        PageFile{"6", "HELICAL_.001", "Helical Antenna Design       ",
                 {"Design Freq.  GHz 0.435 ", "Number of turns   12.00 ", "Conductor dia. mm 10.00 ",
                  "Antenna gain  dBi 14.55 "},
                 8, 17},
        PageFile{"7", "DISCONE_.001", "Discone Antenna Design       ",
                 {"Frequency   GHz  0.144 ", "Dimension H (mm)   492 ", "Dimension S (mm)  7.00 ",
                  "Dimension L (mm)   560 ", "Dimension W (mm)  23.3 ", "Dimension A (mm)   408 ",
                  "Dimension B (mm)   583 "},
                 1, 28},
        PageFile{"8", "CREFLECT.001", "Corner Reflector Antenna     ",
                 {"Frequency   GHz  0.432 ", "Dimension D (mm)   291 ", "Dimension H (mm)   687 ",
                  "Dimension S (mm)   243 ", "Dimension L (mm)   486 ", "Dimension W (mm)   416 ",
                  "Minimum \"S\" (mm)   173 ", "Maximum \"S\" (mm)   312 ", "    Vee Angle A\xF8  90.0 ",
                  "Approx. gain dBi  9.00 "},
                 1, 28},
        PageFile{"9", "NOISEFIG.001", "Hot-Cold Noise Figure Calc.  ",
                 {"Hot temp.  K 300.0 ", "Cold temp. K 10.00 ", "Y factor  dB 10.00 ", "LNA gain  dB 20.00 ",
                  "C1 loss   dB 0.000 ", "C1 temp.  \xF8" "C 17.00 ", "NF of R.X dB 3.000 "},
                 11, 20}),
    [](const ::testing::TestParamInfo<PageFile>& info) { return std::string("Page") + info.param.key; });
// clang-format on

// Away from the defaults too, the file ends with the result block exactly as the screen shows
// it, cell for cell: headings, labels, values and units.
TEST(PageFile, TheResultBlockIsTheScreensForOtherDesigns) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    const char* fileName;
    int resultColumn, resultFirstRow;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"pyramidal 30 dBi", Keys({{"4", "Down"}, EnterField("30")}), "PYRAMIDL.001", 1, 17},
      {"pyramidal 9 dBi at 12 GHz", Keys({{"4"}, EnterField("12.00"), {"Down"}, EnterField("9")}),
       "PYRAMIDL.001", 1, 17},
      {"conical 9 dBi", Keys({{"5", "Down"}, EnterField("9")}), "CONICAL_.001", 1, 17},
      {"conical 30 dBi at 1 GHz", Keys({{"5"}, EnterField("1.000"), {"Down"}, EnterField("30")}),
       "CONICAL_.001", 1, 17},
      {"helix 35 turns", Keys({{"6", "Down"}, EnterField("35")}), "HELICAL_.001", 8, 17},
      {"helix at 5 GHz", Keys({{"6"}, EnterField("5.000")}), "HELICAL_.001", 8, 17},
      {"noise figure, cable 1 dB", Keys({{"9", "Down", "Down", "Down", "Down"}, EnterField("1.000")}),
       "NOISEFIG.001", 11, 20},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> keys = c.keys;
    keys.insert(keys.end(), {"dump:page", "F3"});
    HeadlessResult run = RunHeadless(keys);
    ASSERT_EQ(run.errors, "");
    std::vector<std::string> block;
    for (int row = c.resultFirstRow; row <= 27; ++row) {
      block.push_back(ReadBack(c.keys.front(), run.dumps["page"], row, c.resultColumn + 1, 28));
    }
    const std::string file = ReadBytes(LastRunDir() + "/" + c.fileName);
    const std::string expected = CrLfLines(block);
    ASSERT_GE(file.size(), expected.size());
    EXPECT_EQ(file.substr(file.size() - expected.size()), expected);
  }
}

// The result blocks hold what the pages compute; a block taken from the wrong cells or rows
// would miss these lines.
TEST(PageFile, ResultBlocksAreTheResultLists) {
  struct Case {
    const char* key;
    const char* fileName;
    std::vector<std::string> lines;  // consecutive lines of the block
  };
  const std::vector<Case> cases = {
      {"4",
       "PYRAMIDL.001",
       {"  Horn data                 ", "  Axial length AL  160.0 mm ",
        "H plane  width HW  134.8 mm ", "E plane height EH  104.2 mm "}},
      {"6",
       "HELICAL_.001",
       {"       Helical data         ", "Inside diameter   240.7 mm  ",
        "Turn c-c spacing  179.0 mm  "}},
      {"6",
       "HELICAL_.001",
       {"Low -1dB gain     0.402 GHz ", "High -1dB gain    0.454 GHz ",
        "Approx feed Zo      160 ohm "}},
      {"9",
       "NOISEFIG.001",
       {"        System data         ", "C1 Effective loss  0.000 dB ",
        "C1 Eff. loss temp  0.000 K  ", "System Noise temp  22.22 K  ",
        "System Noise Fig.  0.321 dB ", "LNA Noise temp.    19.34 K  ",
        "LNA Noise Figure   0.280 dB ", "R.X contribution   2.886 K  "}},
  };
  for (const Case& c : cases) {
    RunHeadless({c.key, "F3"});
    const std::string file = ReadBytes(LastRunDir() + "/" + c.fileName);
    EXPECT_NE(file.find(CrLfLines(c.lines)), std::string::npos) << c.fileName << "\n" << file;
  }
}

// The dish file from the defaults: the nine results beside the horn, then the curve table
// from the vertex to the rim.
std::vector<std::string> DefaultDishLines() {
  std::vector<std::string> lines = {
      DataHeader,
      "",
      "Parabolic Dish Antenna Design          W2IMU Feed Horn Design       ",
      "       Antenna diameter 10.00 m    N.B. For dish F/D 0.55 and 1.296 GHz",
      "     V F Focal distance 5.000 m               Angle 30.00 deg",
      "      Antenna F/D ratio 0.500            Diameter B 300.7 mm",
      "Optimum feed beam width 106.3 deg          Length B 314.6 mm",
      "Space taper at dish rim -1.94 dB         Diameter A 164.2 mm",
      "      Antenna frequency 1.296 GHz          Length A 185.1 mm",
      "  Gain at 55% efficency  40.1 dBi      Probe length 53.20 mm",
      "      Antenna beamwidth 1.619 deg    Probe position 80.96 mm",
      "Maximum  mesh hole size 23.13 mm             ",
      "",
      "  Parabolic curve in millimetres",
      "  Radius  Radius  Height  Depth ",
      "  along   along    from   from  ",
      "   V X     V R      XX     RR   "};
  return lines;
}

TEST(DishFile, DishAndHornResultsThenTheCurveToTheRim) {
  RunHeadless({"1", "F3"});
  const std::string file = ReadBytes(LastRunDir() + "/DISHHORN.001");
  const std::string head = CrLfLines(DefaultDishLines());
  ASSERT_EQ(file.substr(0, head.size()), head);
  std::vector<std::string> rows;
  std::istringstream rest(file.substr(head.size()));
  for (std::string line; std::getline(rest, line);) rows.push_back(line);
  // Every 250 mm from 0.004 mm off the axis, then the rim at 5000 mm.
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows.front(), "  0.00    0.00    0.00    1250 \r");
  EXPECT_EQ(rows.back(), "  5000    5201    1250    0.00 \r");
  for (size_t k = 1; k + 1 < rows.size(); ++k) {
    char radius[8];
    std::snprintf(radius, sizeof radius, "%6d", int(250 * k));
    EXPECT_EQ(rows[k].substr(0, 6), radius) << k;
    EXPECT_EQ(rows[k].size(), 32u) << k;  // 31 characters and the CR
  }
}

TEST(DishFile, TheFeedHornPageWritesTheSameFileUnderTheNextNumber) {
  RunHeadless({"1", "F3", "Esc", "2", "F3"});
  const std::string dish = ReadBytes(LastRunDir() + "/DISHHORN.001");
  EXPECT_EQ(ReadBytes(LastRunDir() + "/DISHHORN.002"), dish);
  EXPECT_EQ(DirNames(LastRunDir()), (std::vector<std::string>{"DISHHORN.001", "DISHHORN.002"}));
}

// The save computes both designs afresh: a frequency changed on the horn page and the
// formula design chosen there both show, though the dish page was not visited since.
TEST(DishFile, BothDesignsAreRecomputedForTheSave) {
  RunHeadless({"2", "type:2.592", "Enter", "type:s", "F3"});
  const std::string file = ReadBytes(LastRunDir() + "/DISHHORN.001");
  for (const char* line : {
           "       Antenna diameter 10.00 m    N.B. For dish F/D 0.55 and 2.592 GHz\r\n",
           "      Antenna frequency 2.592 GHz",
           "  Gain at 55% efficency  46.1 dBi",
           "      Antenna beamwidth 0.810 deg",
           "Maximum  mesh hole size 11.57 mm             \r\n",
       }) {
    EXPECT_NE(file.find(line), std::string::npos) << line << "\n" << file;
  }
  // The formula horn: diameter B 1.29525 wavelengths, angle 44.6 / 1.29525 degrees.
  EXPECT_NE(file.find("Angle 34.43 deg\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("Diameter B 149.8 mm\r\n"), std::string::npos) << file;
}

TEST(PageFile, TheMeshPageWritesNothing) {
  HeadlessResult run = RunHeadless({"3", "F3", "dump:after"});
  EXPECT_TRUE(DirNames(LastRunDir()).empty());
  EXPECT_EQ(DumpCells(run.dumps["after"], 21, 55, 20).find("saved"), std::string::npos);
}

}  // namespace
