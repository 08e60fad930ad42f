// SPDX-License-Identifier: GPL-2.0-or-later
// What each calculator publishes is what its page shows: every value on the page, read back
// off the screen, lies within half a unit of its last digit of the published result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/published_results.h"
#include "tests/support/shown_results.h"

namespace {

// One run of the program: the keys open a page and may change inputs on it, and calc is the
// calculator they must end on.
struct Design {
  const char* what;
  int16_t calc;
  std::vector<std::string> keys;  // from the main menu
};

TEST(PublishedResults, AreWhatThePageShows) {
  // clang-format off
  const Design designs[] = {
      {"dish defaults", DishCalculator, {"1"}},
      {"dish at 10 GHz, 3 m", DishCalculator,
       Keys({{"1"}, EnterField("10.000"), {"Down"}, EnterField("3.000")})},
      {"W2IMU scaled", W2imuHornCalculator, {"2"}},
      {"W2IMU formulas, F/D 0.7", W2imuHornCalculator, Keys({{"2", "S", "Up"}, EnterField("0.700")})},
      {"mesh defaults", MeshLeakageCalculator, {"3"}},
      {"mesh 2 mm wire", MeshLeakageCalculator, Keys({{"3", "Down"}, EnterField("2.000")})},
      {"pyramidal defaults", PyramidalHornCalculator, {"4"}},
      {"pyramidal 30 dBi", PyramidalHornCalculator, Keys({{"4", "Down"}, EnterField("30")})},
      {"conical defaults", ConicalHornCalculator, {"5"}},
      {"conical 9 dBi", ConicalHornCalculator, Keys({{"5", "Down"}, EnterField("9")})},
      {"helix defaults", HelicalCalculator, {"6"}},
      {"helix 35 turns", HelicalCalculator, Keys({{"6", "Down"}, EnterField("35")})},
      {"helix for 16 dBi", HelicalCalculator, Keys({{"6", "Down", "Down", "Down"}, EnterField("16")})},
      {"discone defaults", DisconeCalculator, {"7"}},
      {"discone at 3 GHz", DisconeCalculator, Keys({{"7"}, EnterField("3.000")})},
      {"corner defaults", CornerReflectorCalculator, {"8"}},
      {"corner 45 deg long", CornerReflectorCalculator, {"8", "F7", "F8"}},
      {"noise figure defaults", NoiseFigureCalculator, {"9"}},
      {"noise figure, cable 1 dB", NoiseFigureCalculator,
       Keys({{"9", "Down", "Down", "Down", "Down"}, EnterField("1.000")})},
  };
  // clang-format on
  for (const Design& design : designs) {
    // Names the design in each failure below, since all designs go through the same checks.
    SCOPED_TRACE(design.what);
    std::vector<std::string> keys = design.keys;
    // The dump comes last, so it catches the page after every entry has been made.
    keys.push_back("dump:page");
    // The run leaves its state in globals. CurrentCalc, CurrentRow and PublishedResult below are
    // read after it and belong to this design until the next run.
    HeadlessResult run = RunHeadless(keys);
    ASSERT_TRUE(run.dumps.count("page")) << run.errors;
    // Without this, a key sequence that ended on another page would have its places looked up on
    // the wrong screen.
    ASSERT_EQ(CurrentCalc, design.calc);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(ShownPlaces(design.calc).empty());
    for (const ShownPlace& place : ShownPlaces(design.calc)) {
      // The selected field's text lies under the blinking cursor.
      if (place.row == CurrentRow && place.col == ValueColumn) continue;
      // Turns the text at this place into a number and half the weight of its last digit, which
      // becomes the tolerance below.
      const ShownNumber shown = ShownAt(run.dumps["page"], place);
      ASSERT_TRUE(shown.found) << place.name << ": " << DumpRow(run.dumps["page"], place.row);
      const double published = PublishedResult(design.calc, place.name);
      // For a value shown as 12.34 the half unit is 0.005, so a published 12.344 passes and 12.346
      // fails. The factor leaves room for binary rounding when the result lies exactly halfway, as
      // with 0.125 shown as 0.13, where the computed difference can come out a hair above 0.005.
      EXPECT_LE(std::fabs(published - shown.value), shown.halfUnit * (1 + 1e-6))
          << place.name << " published " << published << ", shown "
          << DumpCells(run.dumps["page"], place.row, place.col, 10);
    }
  }
}

}  // namespace
