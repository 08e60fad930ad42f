// SPDX-License-Identifier: GPL-2.0-or-later
// The headless runner end to end: its command line, the virtual clock, the dumps and the
// ways a run ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/virtual_clock.h"
#include "pc/render.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Clock(const HeadlessResult& r, const std::string& dump) {
  return DumpCells(r.dumps.at(dump), 29, 0, 9);
}

TEST(HeadlessCommandLine, UsageErrorsExitWithTwoBeforeTheProgramRuns) {
  const std::vector<std::vector<std::string>> cases = {
      {"Foo"},
      {"Enter", "Enterr"},
      {"type:"},
      {"type:a b"},
      {"wait:"},
      {"wait:1x"},
      {"wait:-1"},
      {"dump:"},
      {"dump:a/b"},
      {"dump:../x"},
      {"dump:.hidden"},
      {"pattern:.p"},
      {"template:..t"},
      {"nec:.n"},
      {"wait:1573041"},
      {"wait:999999999"},
      {"--script", "/dev/zero"},
      {"--script", "/"},
      {"--bogus", "x"},
      {"--dos"},
      {"--dos", "7"},
      {"--dos", "x.10"},
      {"--dos", "7.100"},
      {"--display", "cga"},
      {"--clock", "2011-07-07 12:00:00"},
      {"--clock", "2011-02-29T12:00:00"},
      {"--clock", "2011-07-07T24:00:00"},
      {"--free-kb", "-1"},
      {"--dir", "/nonexistent/veldran"},
      {"--script", "/nonexistent/veldran.keys"},
  };
  const std::string big = MakeTempDir() + "/big.keys";
  WriteBytes(big, std::string((1 << 20) + 1, ' '));
  const std::string fifo = MakeTempDir() + "/keys.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // nobody writes it: a read would wait for ever
  std::vector<std::vector<std::string>> all = cases;
  all.push_back({"--script", big});
  all.push_back({"--script", fifo});
  for (const auto& args : all) {
    SCOPED_TRACE(args.back());
    HeadlessResult r = RunHeadless(args);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_NE(r.errors.find("veldran-headless: "), std::string::npos);
    EXPECT_TRUE(r.dumps.empty());
  }
}

// Every output token that fails ends the run with 1, the run going on after it; the
// longest wait is a day.
TEST(HeadlessCommandLine, AFailedOutputTokenEndsWithOne) {
  const std::vector<std::vector<std::string>> cases = {
      {"nec:n", "dump:after"},       // the main menu has no wire antenna
      {"pattern:p", "dump:after"},   // nor an antenna pattern
      {"template:t", "dump:after"},  // nor a template
  };
  for (const auto& args : cases) {
    HeadlessResult r = RunHeadless(args);
    EXPECT_EQ(r.exitStatus, 1) << args.front();
    EXPECT_NE(r.errors.find(args.front() + ": "), std::string::npos) << r.errors;
    EXPECT_EQ(r.dumps.count("after"), 1u) << args.front();
  }
  EXPECT_EQ(RunHeadless({"wait:1573040", "dump:x"}).exitStatus, 0);
}

TEST(HeadlessCommandLine, DosVersionAsDosReportsIt) {
  struct Case {
    const char* option;
    const char* shown;
  } cases[] = {{"7.10", "DOS 7.1 in use"},
               {"6.22", "DOS 6.2 in use"},
               {"5.00", "DOS 5.0 in use"},
               {"7.1", "DOS 7.1 in use"}};
  for (const Case& c : cases) {
    HeadlessResult r = RunHeadless({"--dos", c.option});
    ASSERT_EQ(r.exitStatus, 0) << r.errors;
    EXPECT_NE(r.dumps.at("final").find(c.shown), std::string::npos) << c.option;
  }
}

TEST(HeadlessCommandLine, ScriptTokensComeFirstAndCommentsAreSkipped) {
  std::string dir = MakeTempDir();
  std::ofstream(dir + "/keys") << "# the whole run\nAlt+X  # F1 is a comment\n";
  HeadlessResult r = RunHeadless({"--script", dir + "/keys", "dump:late"});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.dumps.count("late"), 0u);
  EXPECT_NE(r.errors.find("dump:late"), std::string::npos);
  EXPECT_EQ(r.errors.find("F1"), std::string::npos);
}

TEST(VirtualClock, TimeAndDateFollowTheTicks) {
  // A tick is 0.0549 s; the clock starts less than a tick after the time given.
  // clang-format off
  struct Case {
    int y, mo, d, h, mi, s;
    uint64_t ticks;  // passed after the start
    int year, month, day, dayOfWeek, hour, minute, second;
  } cases[] = {
      {2011, 7, 7, 12, 0, 0, 0, 2011, 7, 7, 4, 12, 0, 0},
      {2011, 7, 7, 12, 0, 0, 17, 2011, 7, 7, 4, 12, 0, 0},
      {2011, 7, 7, 12, 0, 0, 19, 2011, 7, 7, 4, 12, 0, 1},
      {2011, 7, 7, 12, 0, 0, 1092, 2011, 7, 7, 4, 12, 1, 0},   // 1092 ticks: 59.97 s
      {2011, 7, 7, 23, 59, 59, 19, 2011, 7, 8, 5, 0, 0, 0},
      {2011, 12, 31, 23, 59, 59, 19, 2012, 1, 1, 0, 0, 0, 0},
      {2012, 2, 28, 23, 59, 59, 19, 2012, 2, 29, 3, 0, 0, 0},
      {2011, 7, 7, 0, 0, 0, TicksPerDay * 7, 2011, 7, 14, 4, 0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    VirtualClock clock = ClockAt(c.y, c.mo, c.d, c.h, c.mi, c.s);
    if (c.ticks == 0) {
      EXPECT_LT(ClockNow(clock).hundredths, 6);
    }
    clock.ticks += c.ticks;
    PcDateTime now = ClockNow(clock);
    EXPECT_EQ(std::vector<int>(
                  {now.year, now.month, now.day, now.dayOfWeek, now.hour, now.minute, now.second}),
              std::vector<int>({c.year, c.month, c.day, c.dayOfWeek, c.hour, c.minute, c.second}))
        << c.y << "-" << c.mo << "-" << c.d << " +" << c.ticks;
    EXPECT_LT(ClockTicksToday(clock), TicksPerDay);
  }
}

TEST(HeadlessClock, WaitPassesTicksOnlyWhileTheProgramWaits) {
  // The main menu redraws its clock whenever the blinking cursor goes off; 100 ticks are
  // 5.49 s, and the last redraw before them falls in the fifth second.
  HeadlessResult r = RunHeadless({"dump:start", "wait:100", "dump:later", "dump:same"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  EXPECT_EQ(Clock(r, "start"), " 12:00:00");
  EXPECT_EQ(Clock(r, "later"), " 12:00:05");
  EXPECT_EQ(r.dumps.at("later"), r.dumps.at("same"));
}

TEST(HeadlessClock, SplitWaitsAddUpAndRunsRepeatExactly) {
  HeadlessResult whole = RunHeadless({"wait:250", "dump:x"});
  HeadlessResult split = RunHeadless({"wait:1", "wait:100", "wait:0", "wait:149", "dump:x"});
  EXPECT_EQ(whole.dumps.at("x"), split.dumps.at("x"));
  EXPECT_EQ(ReadAll(whole.outDir + "/x.png"), ReadAll(split.outDir + "/x.png"));
  EXPECT_EQ(Clock(whole, "x"), " 12:00:13");
}

TEST(HeadlessDumps, PngShowsTheScreenInItsColours) {
  HeadlessResult r = RunHeadless({"dump:menu"});
  DecodedPng png = DecodePngFile(r.outDir + "/menu.png");
  ASSERT_EQ(png.error, "");
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  EXPECT_EQ(png.bitDepth, 4);
  EXPECT_EQ(png.colourType, 3);  // indexed colour
  // The main menu shows the default background colour (step 11, 0x11) on the left edge.
  EXPECT_EQ(DumpPixelRgb(r, "menu", 0, 200), EgaToRgb(0x11));
  EXPECT_EQ(DumpRow(r.dumps.at("menu"), 29).size(), 80u);
}

TEST(HeadlessDumps, TextModeRefusalIsDumpedAt640By400) {
  HeadlessResult r = RunHeadless({"--dos", "3.30", "dump:refusal"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  DecodedPng png = DecodePngFile(r.outDir + "/refusal.png");
  ASSERT_EQ(png.error, "");
  EXPECT_EQ(png.height, 400);
  EXPECT_EQ(DumpCells(r.dumps.at("refusal"), 8, 30, 19), "Programme can't run");
  EXPECT_EQ(DumpRow(r.dumps.at("refusal"), 25), "");
}

TEST(HeadlessEnd, ProgramEndingFirstNamesTheTokensLeft) {
  HeadlessResult r = RunHeadless({"Alt+X", "Enter", "dump:never", "wait:5"});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.dumps.count("never"), 0u);
  EXPECT_NE(r.errors.find("Enter dump:never wait:5"), std::string::npos) << r.errors;
  // final shows the screen of the program's last moment in the graphics mode: cleared,
  // with the clock, before the entry text screen came back.
  ASSERT_EQ(r.dumps.count("final"), 1u);
  EXPECT_EQ(DumpRow(r.dumps.at("final"), 29).substr(0, 9), " 12:00:00");
  EXPECT_EQ(DecodePngFile(r.outDir + "/final.png").height, 480);
}

TEST(HeadlessEnd, TokensUsedUpEndTheRunWithAFinalDump) {
  HeadlessResult r = RunHeadless({"2"});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.errors, "");
  EXPECT_NE(r.dumps.at("final").find("Length B"), std::string::npos);  // the feed horn page
}

TEST(HeadlessKeys, RightShiftIsHeldForOneKeyWait) {
  // The help viewer closes on the right Shift key; the main menu ignores it. Were it held
  // for good, the menu would never wait again.
  HeadlessResult r = RunHeadless({"dump:menu", "F1", "RShift", "RShift", "dump:back"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(DumpRow(r.dumps.at("back"), row), DumpRow(r.dumps.at("menu"), row)) << row;
  }
}

TEST(HeadlessKeys, CtrlBreakEndsWithTheCrashReportOf255) {
  HeadlessResult r = RunHeadless({"Ctrl+Break", "dump:report", "Enter"});
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(DumpCells(r.dumps.at("report"), 10, 29, 9), "Error 255");
  EXPECT_EQ(DumpCells(r.dumps.at("report"), 6, 26, 26), "The programme has crashed!");
}

TEST(HeadlessSpeaker, BeepIsLoggedAtItsTicks) {
  // A frequency above its upper limit is refused with " Error" and the beep.
  HeadlessResult r = RunHeadless({"1", "type:99", "Enter"});
  ASSERT_EQ(r.exitStatus, 0) << r.errors;
  std::istringstream log(r.speakerLog);
  std::string on, off;
  uint32_t onTick = 0, offTick = 0;
  log >> on >> onTick >> off >> offTick;
  EXPECT_EQ(on, "on");
  EXPECT_EQ(off, "off");
  EXPECT_EQ(offTick - onTick, 8u);  // the speaker sounds about 8 ticks
}

}  // namespace
