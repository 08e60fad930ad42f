// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of a calculator page: field moves, the keys that accept a pending edit and the
// ones that drop it, and the per-page option keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "tests/support/page_helpers.h"

namespace {

struct MoveCase {
  std::vector<std::string> keys;
  int row;  // CurrentRow afterwards
};

TEST(PageKeys, UpAndDownMoveBetweenTheSelectableFieldsAndWrap) {
  // clang-format off
  const MoveCase cases[] = {
      {{"1"}, 21},
      {{"1", "Down"}, 22},
      {{"1", "Up"}, 26},                                          // above the first: the last
      {{"1", "Down", "Down", "Down", "Down", "Down", "Down"}, 21},  // below the last: the first
      {{"1", "Up", "Down"}, 21},
      {{"5", "Up"}, 24},  // the conical horn opens on its frequency, one below its first row
      {{"5", "Up", "Up"}, 26},
      {{"2", "Up"}, 26},  // scaled W2IMU design: only the frequency is an input
      {{"2", "Down"}, 26},
      {{"2", "S", "Up"}, 25},
      {{"2", "S", "Up", "Up"}, 26},
      {{"7", "Down"}, 20},  // discone and corner reflector: a single input
      {{"7", "Up"}, 20},
      {{"8", "Up"}, 16},
      {{"8", "Down"}, 16},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    std::string what;
    for (const std::string& k : c.keys) what += k + " ";
    SCOPED_TRACE(what);
    RunHeadless(c.keys);
    EXPECT_EQ(CurrentRow, c.row);
  }
}

// The selected field is drawn on the background colour, the others on the box colour; the
// cursor starts again at column 69 of the new field and its limits are shown.
TEST(PageKeys, AMoveRedrawsBothRowsAndShowsTheNewLimits) {
  HeadlessResult r = RunHeadless({"1", "End", "Down", "Down", "dump:moved"});
  const uint32_t background = EgaToRgb(BackgroundColours[BackgroundStep]);
  const uint32_t boxColour = EgaToRgb(ForegroundColours[ForegroundStep]);
  // Column 68 holds the blank before each number: its top-left pixel shows the paper.
  for (int row = 21; row <= 26; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(DumpPixelRgb(r, "moved", 68 * 8, row * 16), row == 23 ? background : boxColour);
  }
  EXPECT_EQ(CursorColumn, 69);
  EXPECT_EQ(DumpCells(r.dumps["moved"], 18, 57, 16), " 2.510 to 10.00 ");
  EXPECT_EQ(FieldCells(r.dumps["moved"], 22, 0), " 10.00 ");
}

// How many changes of the screen a run made.
uint32_t ScreenChanges(const std::vector<std::string>& keys) {
  const uint32_t before = Vga.generation;
  RunHeadless(keys);
  return Vga.generation - before;
}

TEST(PageKeys, EnterWithoutAnEditChangesNothingOnTheScreen) {
  // Q is no key of the page; Enter must leave the screen exactly as Q does.
  EXPECT_EQ(ScreenChanges({"1", "Down", "Enter"}), ScreenChanges({"1", "Down", "Q"}));
  EXPECT_EQ(ScreenChanges({"1", "Down", "Right", "Enter"}),
            ScreenChanges({"1", "Down", "Right", "Q"}));
  // After an edit Enter recalculates and redraws.
  EXPECT_GT(ScreenChanges({"1", "Down", "Home", "Del", "Enter"}),
            ScreenChanges({"1", "Down", "Home", "Del", "Q"}));
}

TEST(PageKeys, AFieldMoveAcceptsThePendingEditFirst) {
  // 30 typed over the diameter; the move recalculates while row 22 is still current, so
  // the V X step follows the new diameter (25 mm per metre).
  RunHeadless({"1", "Down", "3", "Down"});
  EXPECT_EQ(ParamValue[DishDiameterParam], 30.0f);
  EXPECT_EQ(ParamValue[DishCurveStepParam], 750.0f);
  EXPECT_EQ(CurrentRow, 23);
  EXPECT_FALSE(FieldEdited);
}

TEST(PageKeys, LeavingThePageDropsThePendingEdit) {
  HeadlessResult r = RunHeadless({"1", "2", "Esc", "1", "End", "dump:again"});
  EXPECT_EQ(ParamValue[DishFrequencyParam], 1.296f);
  EXPECT_FALSE(FieldEdited);
  EXPECT_EQ(FieldCells(r.dumps["again"], 21, 74), " 1.296_");
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(PageKeys, F3AcceptsAndSavesExceptOnTheMeshLeakagePage) {
  struct F3Case {
    const char* page;
    int valueIndex;  // of the page's first field, typed over with 5
    float typed;
    bool saves;
  };
  const F3Case cases[] = {
      {"3", 18, 1.296f, false},  // not even the pending edit is accepted
      {"1", 11, 5.296f, true},
  };
  for (const F3Case& c : cases) {
    SCOPED_TRACE(c.page);
    RunHeadless({c.page, "5", "F3"});
    EXPECT_EQ(ParamValue[c.valueIndex], c.typed);
    EXPECT_EQ(FieldEdited, !c.saves);
    EXPECT_EQ(FilesIn(LastRunDir()).size(), c.saves ? 1u : 0u);
  }
}

TEST(PageKeys, F7AndF8StepTheCornerReflectorDesignOnly) {
  struct OptionCase {
    std::vector<std::string> keys;
    int vee, length;
  };
  const OptionCase cases[] = {
      {{"8"}, 2, 0},
      {{"8", "F7"}, 0, 0},
      {{"8", "F7", "F7"}, 1, 0},
      {{"8", "F7", "F7", "F7"}, 2, 0},
      {{"8", "F8"}, 2, 1},
      {{"8", "F8", "F8"}, 2, 0},
      {{"1", "F7", "F8"}, 2, 0},
      {{"7", "F7", "F8"}, 2, 0},
  };
  for (const OptionCase& c : cases) {
    std::string what;
    for (const std::string& k : c.keys) what += k + " ";
    SCOPED_TRACE(what);
    RunHeadless(c.keys);
    EXPECT_EQ(VeeAngleChoice, c.vee);
    EXPECT_EQ(LengthChoice, c.length);
    EXPECT_EQ(ParamValue[VeeAngleParam], static_cast<float>(c.vee));
    EXPECT_EQ(ParamValue[LengthParam], static_cast<float>(c.length));
  }
}

// Reloading while an edit is pending: the recalculation after the load accepts the typed
// text, so it replaces the loaded value of that field while the other loaded values stay.
TEST(PageKeys, ReloadingTheConfigurationKeepsThePendingEdit) {
  const std::string dir = MakeTempDir();
  {
    std::ofstream cfg(dir + "/VELDRAN_.CFG", std::ios::binary);
    const char* lines[] = {"2", "0", "15", "2", "11", "0", "0", "0", "0", "0", "2.000", "20.00"};
    for (const char* line : lines) cfg << line << "\r\n";
  }
  // Diameter edited to 40 and accepted, then 3 typed over the frequency and left pending.
  RunHeadless({"--dir", dir, "1", "Down", "4", "Enter", "Up", "3", "Alt+F5"});
  EXPECT_EQ(ParamValue[DishFrequencyParam], 3.0f);
  EXPECT_EQ(ParamValue[DishDiameterParam], 20.0f);
  EXPECT_FALSE(FieldEdited);

  // Without the file nothing is loaded and nothing is recalculated: the edit stays pending.
  RunHeadless({"1", "Down", "4", "Enter", "Up", "3", "Alt+F5"});
  EXPECT_EQ(ParamValue[DishFrequencyParam], 1.296f);
  EXPECT_EQ(ParamValue[DishDiameterParam], 40.0f);
  EXPECT_TRUE(FieldEdited);
}

TEST(PageKeys, BTogglesTheBeepAndItsIndicator) {
  // '#' drawn from the program's own font shows the note glyph.
  const struct {
    std::vector<std::string> keys;
    bool beepOn;
    const char* indicator;
  } cases[] = {
      {{"1"}, true, "\u266B"},
      {{"1", "B"}, false, " "},
      {{"1", "b", "B"}, true, "\u266B"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> keys = c.keys;
    keys.push_back("dump:page");
    HeadlessResult r = RunHeadless(keys);
    EXPECT_EQ(BeepOn, c.beepOn);
    EXPECT_EQ(DumpCells(r.dumps["page"], 0, 1, 1), c.indicator);
  }
}

}  // namespace
