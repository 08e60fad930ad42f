// SPDX-License-Identifier: GPL-2.0-or-later
// The headless runner's command line the GNU way: values after '=' or as the next argument,
// abbreviations, -h and -V, "--", and tokens that look like options once the options end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/options.h"
#include "hosts/headless/runner.h"
#include "tests/support/headless_run.h"

namespace {

// Checks the headless runner's command line at two levels: ParseOptions filling a HeadlessOptions
// or an error text, and HeadlessMain turning that into output and an exit status. Most cases are
// rows of one table, each parsed into fresh options and compared field by field. A separate test
// gives nearly every option a value after '=' and uses real temporary paths, since the script is
// read and the output directory is made during parsing.
struct OptionsCase {
  std::vector<std::string> args;
  const char* error;  // a part of the message, or nullptr when the line is read
  bool help = false, version = false;
  // These defaults are what parsing must leave when an option is absent, so a row spells out only
  // the fields up to the last one it changes.
  int dosMajor = 7, dosMinor = 10;
  PcDisplay display = PcDisplay::Vga;
  long long freeKiB = -1;
  std::vector<std::string> tokens = {};  // the tokens' texts
};

TEST(HeadlessOptions, ReadTheGnuWay) {
  // An abbreviation must fit one option only: "--do" can only be --dos, while "--di" fits both
  // --dir and --display. Of help and version the first one met wins and ends the reading, so
  // "--bogus" after "--help" is not refused, yet the 5 of "--free-kb=5" before it is kept. In
  // {"1", "--dos=6.22"} the token 1 has ended the options, so the second argument is refused as a
  // token.
  const OptionsCase cases[] = {
      {{"--dos=6.22"}, nullptr, false, false, 6, 22},
      {{"--dos", "6.22", "Esc"}, nullptr, false, false, 6, 22, PcDisplay::Vga, -1, {"Esc"}},
      {{"--disp", "mda", "--free=100"}, nullptr, false, false, 7, 10, PcDisplay::Mda, 100},
      {{"--display=vga-mono", "--do", "5.0"}, nullptr, false, false, 5, 0, PcDisplay::VgaMono},
      {{"--dos", "6.22", "--dos=5.00"}, nullptr, false, false, 5, 0},
      // A value is the next argument whatever it looks like.
      {{"--dos", "--help"}, "--dos: not a version MAJOR.MINOR: --help"},
      {{"-h"}, nullptr, true},
      {{"--he"}, nullptr, true},
      {{"--free-kb=5", "--help", "--bogus"}, nullptr, true, false, 7, 10, PcDisplay::Vga, 5},
      {{"-V"}, nullptr, false, true},
      {{"--vers", "-h"}, nullptr, false, true},
      {{"-Vh"}, nullptr, false, true},
      // The options end at the first token or at "--"; what follows is a token.
      {{"-", "Esc"}, nullptr, false, false, 7, 10, PcDisplay::Vga, -1, {"-", "Esc"}},
      {{"--", "-", "1"}, nullptr, false, false, 7, 10, PcDisplay::Vga, -1, {"-", "1"}},
      {{"--dos=6.22", "--", "Alt+X"}, nullptr, false, false, 6, 22, PcDisplay::Vga, -1, {"Alt+X"}},
      {{"1", "--dos=6.22"}, "--dos=6.22"},
      {{"--", "-h"}, "-h"},
      // Refusals.
      {{"--d", "x"}, "ambiguous option: --d"},
      {{"--di=x"}, "ambiguous option: --di"},
      {{"--bogus=1"}, "unknown option: --bogus"},
      {{"-x"}, "unknown option: -x"},
      {{"-hx"}, nullptr, true},
      {{"-xh"}, "unknown option: -x"},
      {{"--dos"}, "--dos needs a value"},
      {{"--disp"}, "--display needs a value"},
      {{"--help=yes"}, "--help takes no value"},
      {{"--dos="}, "--dos: not a version MAJOR.MINOR: "},
  };
  for (const OptionsCase& c : cases) {
    std::string shown;
    // The brackets keep the borders between arguments visible in a failure message, even where one
    // is empty or holds a blank.
    for (const std::string& a : c.args) shown += " [" + a + "]";
    SCOPED_TRACE(shown);
    HeadlessOptions options;
    std::string error;
    bool read = ParseOptions(c.args, &options, &error);
    // A refused line is checked by its message alone; what the options hold by then is not looked
    // at.
    if (c.error != nullptr) {
      EXPECT_FALSE(read);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.config.dosMajor, c.dosMajor);
    EXPECT_EQ(options.config.dosMinor, c.dosMinor);
    EXPECT_EQ(options.config.display, c.display);
    EXPECT_EQ(options.config.freeKiB, c.freeKiB);
    std::vector<std::string> tokens;
    for (const Token& t : options.tokens) tokens.push_back(t.name);
    EXPECT_EQ(tokens, c.tokens);
  }
}

TEST(HeadlessOptions, EveryValueAfterAnEqualsSign) {
  // The directory "made" does not exist yet, so finding it after the call shows that parsing
  // created it.
  std::string dir = MakeTempDir(), out = MakeTempDir() + "/made";
  // The unnamed stream closes at the end of this statement, so the script is complete on disk
  // before ParseOptions reads it.
  std::ofstream(dir + "/keys") << "Esc Enter\n";
  HeadlessOptions options;
  std::string error;
  ASSERT_TRUE(ParseOptions(
      {"--dir=" + dir, "--out=" + out, "--scr=" + dir + "/keys", "--speaker=" + dir + "/log",
       "--clock=2011-07-07T12:00:00", "--pap=letter", "--sheet=0.25", "1"},
      &options, &error))
      << error;
  EXPECT_EQ(options.config.directory, dir);
  EXPECT_EQ(options.outDir, out);
  EXPECT_TRUE(std::filesystem::is_directory(out));
  EXPECT_EQ(options.speakerLog, dir + "/log");
  EXPECT_EQ(options.templates.paper, Paper::Letter);
  // 0.25 is exact in binary, so an exact comparison works here.
  EXPECT_EQ(options.templates.sheetMm, 0.25f);
  // The script's Esc and Enter come first and the command line's 1 follows, which makes three.
  ASSERT_EQ(options.tokens.size(), 3u);
  EXPECT_EQ(options.tokens[0].name, "Esc");
  EXPECT_EQ(options.tokens[2].name, "1");
}

TEST(HeadlessOptions, HelpAndVersionGoToStandardOutputWithStatusZero) {
  struct Case {
    std::vector<std::string> args;
    const char* shown;
  } cases[] = {{{"-h"}, "usage: veldran-headless"},
               {{"--help"}, "  -V, --version"},
               {{"-V"}, "veldran-headless (VELDRAN) 1.2\n"},
               {{"--version"}, "License GPLv2+"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessMain(c.args, out, err), 0);
    EXPECT_NE(out.str().find(c.shown), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), "");
  }
  std::ostringstream out, err;
  // "--dis" is short for --display and no value follows; the message gives the full name.
  EXPECT_EQ(HeadlessMain({"--dis"}, out, err), 2);
  EXPECT_EQ(out.str(), "");
  // Searching backwards from position 0 can match only at the very start, so the message must open
  // the error output with the usage right below it.
  EXPECT_EQ(
      err.str().rfind("veldran-headless: --display needs a value\nusage: veldran-headless", 0), 0u)
      << err.str();
}

}  // namespace
