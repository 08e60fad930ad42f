// SPDX-License-Identifier: GPL-2.0-or-later
// Every value the program can store on a line of VELDRAN_.CFG, at each end of what the line
// may hold and at random places between, is written by the program's own save, loads back
// as the number its line shows, and is written again byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "files/config.h"
#include "files/export.h"
#include "tests/support/export_support.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/page_helpers.h"

namespace {

// How a value gets onto its line the way the program puts it there.
enum class Store {
  Single,     // kept as typed or computed
  Whole,      // an option, a waveguide number or a colour step
  DishShape,  // one of the diameter, focal distance, F/D and depth, the others derived
};

struct LineRange {
  int line;
  double low, high;
  Store store = Store::Single;
};

void PrintTo(const LineRange& range, std::ostream* out) {
  *out << "line " << range.line << " from " << range.low << " to " << range.high;
}

// The ends are the limits a field takes when typed, widened where a page derives or pulls
// a value further. Wavelengths: 5.99586 mm at 50 GHz, 399.724 mm at 0.75 GHz, 2997.93 mm at
// 0.1 GHz, 59.9586 mm at 5 GHz, 2398.34 mm at 0.125 GHz.
// clang-format off
const LineRange Lines[] = {
    {1, 0, 2, Store::Whole},  {2, 0, 1, Store::Whole},  // corner reflector choices
    {3, 3, 25, Store::Whole},                           // the waveguides
    {4, 0, 15, Store::Whole}, {5, 0, 15, Store::Whole}, // colour steps
    // The dish results are rewritten by every dish run: any Single.
    {6, -FLT_MAX, FLT_MAX}, {7, -FLT_MAX, FLT_MAX}, {8, -FLT_MAX, FLT_MAX},
    {9, -FLT_MAX, FLT_MAX}, {10, -FLT_MAX, FLT_MAX},
    {11, 0.1, 50},
    {12, 0.024, 100, Store::DishShape},       // four wavelengths at 50 GHz
    {13, 0.006024, 100, Store::DishShape},    // F/D 0.251 x 0.024 m .. 1.0 x 100 m
    {14, 0.251, 1.0, Store::DishShape},
    {15, 0.0015, 24.9, Store::DishShape},     // 0.024 m / (16 x 1.0) .. 100 m / (16 x 0.251)
    {16, 0.6, 2500},                          // 25 steps per metre of a 0.024 m dish
    {17, 0.52, 0.77}, {18, 0.1, 50},
    {19, 0.0047967, 199.862},                 // (lambda/50)/25 at 50 GHz, (lambda/5)/3 at 0.1 GHz
    {20, 0.119917, 599.586},                  // lambda/50 at 50 GHz, lambda/5 at 0.1 GHz
    {21, 0.647059, 55},                       // set by the guide check: 110/170, 110/2
    {22, 9, 30},
    {23, 4, 357},                             // 2.1 x 170 from the guide check
    {24, 1.90476, 170},                       // 4 / 2.1 from the guide check
    {25, 3.51457, 306.068},                   // lambda/1.706 at 50 GHz, lambda/1.306 at 0.75 GHz
    {26, 0.75, 50}, {27, 9, 30}, {28, 0.125, 5},
    {29, 4.8, 35},                            // the gain mode goes below 5 turns
    {30, 0.239834, 47.9668},                  // lambda x 0.004 at 5 GHz, lambda/50 at 0.125 GHz
    {31, 11, 17.87},                          // the gain of 35 turns lies above the typed 17.83
    {32, 10, 999999}, {33, 3, 799999.2},      // at most 0.8 x the hottest
    {34, 0.01, 60}, {35, 1, 100}, {36, 0, 30}, {37, -273, 1000}, {38, 0, 30},
    {39, 0.1, 3}, {40, 0.1, 3},
    {41, 1, 50}, {42, 100, 3000}, {43, 100, 4000},
    {44, 0.078125, 721.15},  // W^2 / (32 H) at 100 x 4000 mm, W^2 / (4.16 H) at 3000 x 3000
    {45, 1, 10000}, {46, 0, 50}, {47, 0, 10}, {48, 0, 400}, {49, 0, 1000}, {50, 0, 60},
};
// clang-format on

constexpr int RandomValuesPerLine = 12;

// The two ends and random values between; over several decades half of them are spread
// evenly over the logarithm, where the lines' decimals change.
std::vector<double> ValuesOf(const LineRange& range) {
  std::vector<double> values = {range.low, range.high};
  std::mt19937 random(static_cast<unsigned>(range.line));
  std::uniform_real_distribution<double> even(range.low, range.high);
  const bool logarithmic = range.low > 0 && range.high / range.low >= 100;
  std::uniform_real_distribution<double> logarithm(std::log(std::max(range.low, 1e-30)),
                                                   std::log(std::max(range.high, 1e-30)));
  for (int i = 0; i < RandomValuesPerLine; ++i) {
    double value = logarithmic && i % 2 == 1 ? std::exp(logarithm(random)) : even(random);
    if (range.store == Store::Whole) value = std::round(value);
    values.push_back(std::clamp(value, range.low, range.high));
  }
  return values;
}

// The dish derives its focal distance and depth from the diameter and F/D, as its page does
// after the frequency was typed; 50 GHz lets the smallest diameter stand.
void StoreDishShape(int line, double value) {
  double diameter = 10, ratio = 0.5;
  switch (line) {
    case 12: diameter = value; break;
    case 13:
      diameter = std::clamp(2 * value, 0.024, 100.0);
      ratio = value / diameter;
      break;
    case 14: ratio = value; break;
    default:
      diameter = std::clamp(8 * value, 0.024, 100.0);
      ratio = diameter / (16 * value);
      break;
  }
  ParamValue[DishFrequencyParam] = 50.0f;
  ParamValue[DishDiameterParam] = static_cast<float>(diameter);
  ParamValue[DishFdRatioParam] = static_cast<float>(ratio);
  SelectCalculator(DishCalculator);
  CurrentRow = 21;
  FieldEdited = false;
  Recalculate();
  SelectCalculator(MainScreen);
}

std::string SavedConfig() {
  SaveDataFile(FileKind::Config);
  EXPECT_EQ(FileStatus, FileSaved);
  return ReadBytes(LastRunDir() + "/VELDRAN_.CFG");
}

class SavedLineTest : public ::testing::TestWithParam<LineRange> {
 protected:
  static void SetUpTestSuite() { RunHeadless({}); }
};

TEST_P(SavedLineTest, LoadsBackAndIsWrittenAgainAlike) {
  const LineRange& range = GetParam();
  for (const double value : ValuesOf(range)) {
    SCOPED_TRACE("line " + std::to_string(range.line) + " holding " + std::to_string(value));
    ResetParams();
    if (range.store == Store::DishShape) {
      StoreDishShape(range.line, value);
    } else {
      ParamValue[range.line] = static_cast<float>(value);
    }
    const std::string written = SavedConfig();
    const std::vector<std::string> lines = DosLines(written);
    ASSERT_EQ(lines.size(), size_t{LastParam});

    for (float& stored : ParamValue) stored = -12345.0f;  // what an ignored line would leave
    LoadConfig();
    ASSERT_EQ(FileStatus, FileLoaded);
    for (int i = 1; i <= LastParam; ++i) {
      int16_t code = 0;
      const float shown = static_cast<float>(TextToReal(lines[i - 1].substr(0, 6), &code));
      ASSERT_EQ(code, 0) << lines[i - 1];
      // The F/D and the helix turns may come back sharper, from the focal distance or
      // the gain saved with them; they write the same lines.
      if (i == DishFdRatioParam || i == HelixTurnsParam) {
        EXPECT_EQ(FormatValue(ParamValue[i], BoxFormat), lines[i - 1]);
      } else {
        EXPECT_EQ(ParamValue[i], shown) << "line " << i << " [" << lines[i - 1] << "]";
      }
    }
    EXPECT_EQ(SavedConfig(), written);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, SavedLineTest, ::testing::ValuesIn(Lines),
                         [](const ::testing::TestParamInfo<LineRange>& info) {
                           return "Line" + std::to_string(info.param.line);
                         });

// On each page a value at an end of its field's limits, or one the page derives again from
// others, saved with Alt+F2, is what the page shows when the program starts again in the
// same directory.
struct PageValue {
  const char* page;
  std::vector<std::string> keys;  // after the page opened
  int row;
  std::string shown;  // columns 68 to 74
};

// The value cells of a row as a dump of the run just ended shows them; on the selected row
// the cell under the blinking cursor reads '_'.
std::string ShownValue(const HeadlessResult& run, const std::string& dump, int row) {
  return FieldCells(run.dumps.at(dump), row, row == CurrentRow ? CursorColumn : 0);
}
std::string Expected(std::string shown, int row) {
  if (row == CurrentRow) shown[CursorColumn - 68] = '_';
  return shown;
}

TEST(SavedPage, ShowsTheSavedValueAfterAStartAgain) {
  const std::vector<PageValue> pages = {
      {"1", EnterField("0.1"), 21, " 0.100 "},  // the lowest frequency
      // The focal distance and the depth follow from the F/D, saved to three decimals.
      {"1", Keys({{"Down", "Down"}, EnterField("2.902")}), 23, " 2.902 "},
      {"1", Keys({{"Down", "Down", "Down", "Down"}, EnterField("1.515")}), 25, " 1.515 "},
      {"2", Keys({{"Down"}, EnterField("0.1")}), 26, " 0.100 "},  // the lowest frequency
      {"3", EnterField("0.1"), 24, " 0.100 "},                    // the lowest frequency
      {"4", Keys({{"Down", "Down", "Down"}, EnterField("9.144")}), 25, " 22.86 "},  // 2.5 x 9.144
      {"5", EnterField("0.75"), 25, " 0.750 "},  // the lowest frequency
      // The gain follows from the turns, saved to two decimals.
      {"6", Keys({{"Up"}, EnterField("15.8041")}), 26, " 15.80 "},
      {"6", EnterField("5"), 23, " 5.000 "},                               // the highest frequency
      {"7", EnterField("0.1"), 20, " 0.100 "},                             // the lowest frequency
      {"8", EnterField("0.1"), 16, " 0.100 "},                             // the lowest frequency
      {"9", Keys({{"Down", "Down"}, EnterField("0.01")}), 22, " 0.010 "},  // the lowest Y factor
  };
  for (const PageValue& p : pages) {
    SCOPED_TRACE(std::string("page ") + p.page);
    const std::string dir = MakeTempDir();
    std::vector<std::string> keys = {"--dir", dir, p.page};
    keys.insert(keys.end(), p.keys.begin(), p.keys.end());
    keys.insert(keys.end(), {"Alt+F2", "dump:saved"});
    const HeadlessResult saved = RunHeadless(keys);
    const std::string typed = ShownValue(saved, "saved", p.row);
    EXPECT_EQ(typed, Expected(p.shown, p.row)) << saved.errors;
    if (typed != Expected(p.shown, p.row)) continue;

    const HeadlessResult again = RunHeadless({"--dir", dir, "dump:menu", p.page, "dump:page"});
    EXPECT_EQ(DumpCells(again.dumps.at("menu"), 25, 30, 20), "VELDRAN_.CFG loaded ");
    EXPECT_EQ(ShownValue(again, "page", p.row), Expected(p.shown, p.row));
  }
}

}  // namespace
