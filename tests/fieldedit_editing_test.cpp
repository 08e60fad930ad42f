// SPDX-License-Identifier: GPL-2.0-or-later
// Editing a field on the screen and accepting or refusing it, as the user does it on the
// dish page (rows 21 frequency .. 26 V X step, values at ParamValue[row - 10]).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/params.h"
#include "pc/timer.h"
#include "tests/support/page_helpers.h"

namespace {

enum class Outcome { Stored, Rejected, Untouched };

struct EditCase {
  const char* what;
  std::vector<std::string> keys;  // after opening the dish page; Enter follows
  int row;
  const char* shown;  // field cells before Enter, '_' under the cursor
  Outcome outcome;
  float value;  // ParamValue[row - 10] after Enter
};

TEST(FieldEditing, KeysChangeTheFieldOnScreenAndEnterAcceptsOrRefusesIt) {
  const EditCase cases[] = {
      {"typing over the first digit", Script({"2"}), 21, " 2_296 ", Outcome::Stored, 2.296f},
      {"Delete until the field is empty",
       Script({"Home", "Del", "Del", "Del", "Del", "Del", "Del", "Del"}), 21, "_      ",
       Outcome::Rejected, 1.296f},
      {"two decimal points", Script({"Home", "keys:1.2.3  "}), 21, "1.2.3 _", Outcome::Rejected,
       1.296f},
      {"a minus sign inside", Script({"Home", "keys:1-2    "}), 21, "1-2   _", Outcome::Rejected,
       1.296f},
      {"above the upper limit", Script({"keys:60"}), 21, " 60_96 ", Outcome::Rejected, 1.296f},
      {"below the lower limit", Script({"keys:0.050"}), 21, " 0.050_", Outcome::Rejected, 1.296f},
      {"Insert at column 74 shifts nothing", Script({"End", "Ins", "9", "Home"}), 21, "_1.2969",
       Outcome::Stored, 1.2969f},
      {"Insert opens a gap at the cursor", Script({"Ins", "1"}), 21, " 1_.296", Outcome::Stored,
       11.296f},
      {"Backspace at column 68 does nothing", Script({"Home", "Backspace"}), 21, "_1.296 ",
       Outcome::Untouched, 1.296f},
      {"Backspace removes the cell left of the cursor", Script({"Right", "Backspace"}), 21,
       " _296  ", Outcome::Stored, 0.296f},
      {"Delete at column 74 pulls in the blank beside the field",
       Script({"End", "9", "Del", "Home"}), 21, "_1.296 ", Outcome::Stored, 1.296f},
      {"a comma is read as the decimal point", Script({"Home", "keys: 2,5   "}), 21, " 2.5  _",
       Outcome::Stored, 2.5f},
      {"the displayed lower limit, below the exact one", Script({"Down", "Home", "keys: 0.925 "}),
       22, " 0.925_", Outcome::Stored, 0.925f},
      // With D = 3.3 m the focal distance may reach 3.3 m; the Single 3.3 lies below 3.3.
      {"the displayed upper limit, whose Single lies below it",
       Script({"Down", "keys:3.3", "Enter", "Down", "keys:3.300"}), 23, " 3.300_", Outcome::Stored,
       3.3f},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> tokens = Script({"1"});
    for (const std::string& k : c.keys) tokens.push_back(k);
    tokens = Script(tokens, {"dump:typed", "Enter", "dump:after"});
    HeadlessResult r = RunHeadless(tokens);
    EXPECT_EQ(FieldCells(r.dumps["typed"], c.row, CursorColumn), c.shown);
    EXPECT_EQ(ParamValue[c.row - 10], c.value);
    EXPECT_EQ(SpeakerSwitches(r.speakerLog).empty(), c.outcome != Outcome::Rejected);
    EXPECT_FALSE(FieldEdited);
  }
}

// After a refusal the redraw puts the old number back in place of " Error".
TEST(FieldEditing, ARefusedEntryShowsTheOldValueAgain) {
  HeadlessResult r = RunHeadless(Script({"1", "keys:60", "Enter", "End", "dump:after"}));
  EXPECT_EQ(FieldCells(r.dumps["after"], 21, 74), " 1.296_");
  EXPECT_EQ(ParamValue[DishFrequencyParam], 1.296f);
}

TEST(FieldEditing, ShownLimitsAreTheOnesChecked) {
  // The exact lower limit of the focal distance is 10 / 3.98404 = 2.51002 m.
  RunHeadless(Script({"1", "Down", "Down"}));
  EXPECT_GT(ParamMin[DishFocalDistanceLimit], 2.51f);
  EXPECT_EQ(LimitLow, 2.51f);
  EXPECT_EQ(LimitHigh, 10.0f);
  EXPECT_EQ(LimitsShownRow, 23);
}

struct LimitsCase {
  const char* page;
  int promptRow;
  const char* shown;  // from LimitColumn 57: lower limit, " to ", upper limit
};

TEST(FieldEditing, LimitsAreShownAboveTheBoxWithTheUpperOneAStepToTheRight) {
  const LimitsCase cases[] = {
      {"1", 18, " 0.100 to 50.00 "},   // step of 9 columns
      {"9", 17, " 10.00 to 999999 "},  // the noise-figure page steps 10
  };
  for (const LimitsCase& c : cases) {
    SCOPED_TRACE(c.page);
    HeadlessResult r = RunHeadless({c.page, "dump:page"});
    const std::string expected = c.shown;
    EXPECT_EQ(DumpCells(r.dumps["page"], c.promptRow, 57, static_cast<int>(expected.size())),
              expected);
  }
}

// The error stays from the key until the 16th tick counted from the tick before it; the
// beep sounds for the first eight of them, and only while the beep is on.
TEST(FieldEditing, RefusalWaitsAndBeepsOnlyWhenTheBeepIsOn) {
  struct BeepCase {
    bool beepOn;
    size_t switches;
  };
  const BeepCase cases[] = {{true, 2}, {false, 0}};
  for (const BeepCase& c : cases) {
    SCOPED_TRACE(c.beepOn ? "beep on" : "beep off");
    const std::vector<std::string> start = c.beepOn ? Script({"1"}) : Script({"1", "B"});
    RunHeadless(Script(start, {"keys:60", "Esc"}));
    const uint16_t withoutError = ReadTickCounter();
    HeadlessResult r = RunHeadless(Script(start, {"keys:60", "Enter"}));
    const uint16_t withError = ReadTickCounter();
    EXPECT_EQ(static_cast<uint16_t>(withError - withoutError), 15);
    const std::vector<SpeakerSwitch> switches = SpeakerSwitches(r.speakerLog);
    ASSERT_EQ(switches.size(), c.switches);
    if (c.beepOn) {
      EXPECT_TRUE(switches[0].on);
      EXPECT_FALSE(switches[1].on);
      EXPECT_EQ(switches[1].tick - switches[0].tick, 8u);
      EXPECT_EQ(static_cast<uint16_t>(switches[1].tick), static_cast<uint16_t>(withError - 7));
    }
  }
}

// The dish frequency and the W2IMU/mesh-leakage frequency are one value: accepting either
// changes the other page's field too.
TEST(FieldEditing, TheDesignFrequencyIsSharedByTheDishAndFeedPages) {
  struct LinkCase {
    const char* from;
    const char* to;
    int row;  // of the frequency on the page `to`
  };
  const LinkCase cases[] = {{"1", "2", 26}, {"2", "1", 21}, {"3", "1", 21}, {"1", "3", 24}};
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    HeadlessResult r =
        RunHeadless(Script({c.from, "keys:2.304", "Enter", "Esc", c.to, "End", "dump:other"}));
    EXPECT_EQ(FieldCells(r.dumps["other"], c.row, 74), " 2.304_");
    EXPECT_EQ(ParamValue[DishFrequencyParam], 2.304f);
    EXPECT_EQ(ParamValue[HornFrequencyParam], 2.304f);
  }
  // A refused frequency changes neither.
  RunHeadless(Script({"2", "keys:60", "Enter"}));
  EXPECT_EQ(ParamValue[DishFrequencyParam], 1.296f);
  EXPECT_EQ(ParamValue[HornFrequencyParam], 1.296f);
}

}  // namespace
