// SPDX-License-Identifier: GPL-2.0-or-later
// The waveguide menu of the pyramidal-horn page and the check that keeps frequency, width and
// height fitting the guide after every accepted entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/params.h"
#include "calculators/horns.h"
#include "calculators/waveguides.h"
#include "screen/text.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"

namespace {

// The pyramidal page's rows: 23 frequency (selected on entry), 24 gain, 25 width, 26 height.
std::vector<std::string> On(int row, const std::string& value) {
  std::vector<std::string> keys(row - 23, "Down");
  for (const std::string& key : EnterField(value)) keys.push_back(key);
  for (int i = row; i > 23; --i) keys.push_back("Up");
  return keys;
}

bool MenuShown(const std::string& dump) {
  return DumpCells(dump, 20, 52, 21) == " Suitable waveguides ";
}

struct MenuCase {
  const char* name;
  std::vector<std::string> keys;   // from the main menu up to the open menu
  std::vector<std::string> lines;  // rows 23 to 27 from column 50
  std::string choice;              // the key pressed in the menu
  int16_t guide;                   // then in use
  float width, height;
};

TEST(WaveguideMenu, ListsTheGuidesOfTheFrequency) {
  // clang-format off
  const std::vector<MenuCase> cases = {
      {"WR 90 at 10 GHz",
       {"4", "W"},
       {"A WR 112  7.050 10.00 GHz", "B WR 90   8.200 12.40 GHz", "C WR 75   10.00 15.00 GHz",
        "D User    7.874 13.48 GHz", "A-D to Select, Else exit "},
       "B", 15, 22.86f, 10.16f},
      // The user guide of WR 975's size ends below 1.12 GHz, so it is not listed.
      {"WR 975 at 1.12 GHz",
       Keys({{"4"}, EnterField("1.12"), {"A", "W"}}),
       {"A WR 975  0.750 1.120 GHz", "B WR 770  0.960 1.450 GHz", "C WR 650  1.120 1.700 GHz",
        "                         ", "A-C to Select, Else exit "},
       "C", 5, 165.1f, 82.55f},
      // The frequency does not fit WR 90: the user guide is made to fit it and the menu opens.
      {"30 GHz entered with WR 90",
       Keys({{"4"}, EnterField("30")}),
       {"A WR 34   22.00 33.00 GHz", "B WR 28   26.50 40.00 GHz", "C User    24.55 39.23 GHz",
        "                         ", "A-C to Select, Else exit "},
       "C", UserWaveguide, 7.333f, 3.492f},
  };
  // clang-format on
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> keys = c.keys;
    keys.insert(keys.end(), {"dump:menu", c.choice, "dump:after"});
    HeadlessResult r = RunHeadless(keys);
    ASSERT_TRUE(r.dumps.count("after")) << r.errors;
    ASSERT_TRUE(MenuShown(r.dumps["menu"]));
    for (int row = 23; row <= 27; ++row) {
      EXPECT_EQ(DumpCells(r.dumps["menu"], row, 50, 25), c.lines[row - 23]) << "row " << row;
    }
    EXPECT_FALSE(MenuShown(r.dumps["after"]));
    EXPECT_EQ(DumpCells(r.dumps["after"], 23, 50, 17), "Design Freq.  GHz");
    EXPECT_EQ(CurrentWaveguide, c.guide);
    EXPECT_EQ(ParamValue[WaveguideParam], c.guide);
    EXPECT_NEAR(ParamValue[PyramidalWidthParam], c.width, 0.0005f);
    EXPECT_NEAR(ParamValue[PyramidalHeightParam], c.height, 0.0005f);
  }
}

// Only the letters shown choose; the menu closes after any key.
TEST(WaveguideMenu, OtherKeysChangeNothing) {
  for (const char* key : {"Esc", "7", "D", "Z", "Down", "F1"}) {
    SCOPED_TRACE(key);
    // Width 30 mm selects the user guide at 7.333 GHz; the menu then lists three guides.
    HeadlessResult r =
        RunHeadless(Keys({{"4"}, On(25, "30"), {"W", "dump:menu", key, "dump:after"}}));
    ASSERT_TRUE(r.dumps.count("after")) << r.errors;
    EXPECT_EQ(DumpCells(r.dumps["menu"], 27, 50, 25), "A-C to Select, Else exit ");
    EXPECT_FALSE(MenuShown(r.dumps["after"]));
    EXPECT_EQ(CurrentWaveguide, UserWaveguide);
    EXPECT_NEAR(ParamValue[PyramidalWidthParam], 30.0f, 0.0005f);
    EXPECT_NEAR(ParamValue[PyramidalHeightParam], 14.286f, 0.0005f);
    EXPECT_NEAR(ParamValue[PyramidalFrequencyParam], 7.333f, 0.0005f);
  }
}

struct CheckCase {
  const char* name;
  std::vector<std::string> keys;  // after entering the page with WR 90 at 10 GHz
  float frequency, width, height;
  int16_t guide;
  std::string shownName;  // row 10, columns 1 to 7
};

TEST(PyramidalWaveguideCheck, KeepsFrequencyWidthAndHeightFitting) {
  const std::vector<CheckCase> cases = {
      {"frequency within the band", On(23, "11"), 11.0f, 22.86f, 10.16f, 15, "WR 90  "},
      {"gain", On(24, "25"), 10.0f, 22.86f, 10.16f, 15, "WR 90  "},
      // Ratio 2.95: the frequency follows the width, the height the ratio 2.1.
      {"width 30 mm", On(25, "30"), 7.333f, 30.0f, 14.29f, UserWaveguide, "User   "},
      {"height 5 mm", On(26, "5"), 22.0f, 10.5f, 5.0f, UserWaveguide, "User   "},
      // A width that fits still makes the guide the user's own.
      {"width that fits", On(25, "22"), 10.0f, 22.0f, 10.16f, UserWaveguide, "User   "},
      // A rejected width leaves everything, but the text was a number: the guide is the user's.
      {"width above its limit", On(25, "400"), 10.0f, 22.86f, 10.16f, UserWaveguide, "User   "},
      {"width that is no number", On(25, "2-2"), 10.0f, 22.86f, 10.16f, 15, "WR 90  "},
      {"WR 112 chosen", Keys({{"W", "A"}}), 10.0f, 28.5f, 12.62f, 14, "WR 112 "},
      // The ratio at its ends, typed exactly (22.86 = 2.5 x 9.144, 18.18 = 1.8 x 10.1) though
      // 2.5 x the Single of 9.144 and 1.8 x that of 10.1 lie a hair off the width's Single.
      {"height 9.144 mm, ratio 2.5", On(26, "9.144"), 10.0f, 22.86f, 9.144f, UserWaveguide,
       "User   "},
      {"width 18.18 mm on 10.1 mm, ratio 1.8", Keys({On(26, "10.1"), On(25, "18.18")}), 10.0f,
       18.18f, 10.1f, UserWaveguide, "User   "},
      // The user guide's band is the one of its present size: after the width of 4 mm it
      // reached 45 GHz, but with the height of 3.05 mm it ends at 44.9 GHz, below 55 GHz.
      {"user guide grown past its band",
       Keys({On(24, "9"), On(25, "4"), On(26, "2.2"), On(25, "5.5"), On(26, "3.05")}), 36.07f,
       6.405f, 3.05f, UserWaveguide, "User   "},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> keys = {"4"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back("dump:p");
    HeadlessResult r = RunHeadless(keys);
    ASSERT_TRUE(r.dumps.count("p")) << r.errors;
    EXPECT_FALSE(MenuShown(r.dumps["p"]));
    EXPECT_NEAR(ParamValue[PyramidalFrequencyParam], c.frequency, 0.005f);
    EXPECT_NEAR(ParamValue[PyramidalWidthParam], c.width, 0.005f);
    EXPECT_NEAR(ParamValue[PyramidalHeightParam], c.height, 0.005f);
    EXPECT_EQ(CurrentWaveguide, c.guide);
    EXPECT_EQ(ParamValue[WaveguideParam], c.guide);
    EXPECT_EQ(DumpCells(r.dumps["p"], 10, 1, 7), c.shownName);
    EXPECT_GT(LastPyramidalHornResults().apertureWidthMm, ParamValue[PyramidalWidthParam]);
  }
}

TEST(WaveguideName, PadsToCoverTheLongestName) {
  const std::vector<std::pair<int16_t, std::string>> names = {
      {3, "WR 975 "}, {14, "WR 112 "}, {15, "WR 90  "}, {24, "WR 15  "}, {25, "User  "}};
  for (const auto& [k, name] : names) {
    WaveguideName(k);
    EXPECT_EQ(ScreenText, name) << "entry " << k;
  }
}

// Neighbouring bands overlap, but never so much that a frequency lies in more than three:
// the menu has room for three standard guides and the user's.
TEST(WaveguideTable, NoFrequencyInMoreThanThreeBands) {
  for (int16_t k = FirstWaveguide; k < UserWaveguide; ++k) {
    const WaveguideEntry& guide = WaveguideTable[k];
    int bands = 0;
    for (int16_t other = FirstWaveguide; other < UserWaveguide; ++other) {
      bands += WaveguideTable[other].BandLow <= guide.BandHigh &&
               guide.BandHigh <= WaveguideTable[other].BandHigh;
    }
    EXPECT_LE(bands, 3) << "WR " << guide.WrNumber;
    EXPECT_LT(guide.BandLow, guide.BandHigh) << "WR " << guide.WrNumber;
    EXPECT_LT(guide.Height, guide.Width) << "WR " << guide.WrNumber;
  }
}

}  // namespace
