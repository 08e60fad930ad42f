// SPDX-License-Identifier: GPL-2.0-or-later
// The numbers of the design-data files: the next above the highest one of the same kind
// already in the directory, never an earlier file replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

struct Numbering {
  const char* name;
  std::vector<std::string> existing;  // files in the directory before the save
  const char* expectedFile;           // nullptr: the save is refused
};

class NumberingTest : public ::testing::TestWithParam<Numbering> {};

TEST_P(NumberingTest, TakesTheNextFreeNumber) {
  const Numbering& c = GetParam();
  const std::string dir = MakeTempDir();
  for (const std::string& name : c.existing)
    WriteBytes(dir + "/" + name, "earlier " + name + "\r\n");
  HeadlessResult run = RunHeadless({"--dir", dir, "6", "F3", "dump:saved"});
  ASSERT_EQ(run.errors, "");
  std::vector<std::string> expectedNames = c.existing;
  // The message shares the limits row above the box: row 20, from column 53 on this page.
  const std::string message = DumpCells(run.dumps["saved"], 20, 53, 20);
  if (c.expectedFile != nullptr) {
    expectedNames.push_back(c.expectedFile);
    EXPECT_EQ(message, std::string(c.expectedFile) + " saved  ");
    EXPECT_EQ(ReadBytes(dir + "/" + c.expectedFile).substr(0, 44), DataHeader);
  } else {
    EXPECT_EQ(message.substr(0, 10), "Disc full!");
  }
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(DirNames(dir), expectedNames);
  for (const std::string& name : c.existing) {
    EXPECT_EQ(ReadBytes(dir + "/" + name), "earlier " + name + "\r\n") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directories, NumberingTest,
    ::testing::Values(
        Numbering{"Empty", {}, "HELICAL_.001"},
        Numbering{"AfterFiveAndALetterExtension", {"HELICAL_.005", "HELICAL_.ABC"}, "HELICAL_.006"},
        Numbering{"LowerCaseNamesCount", {"helical_.005"}, "HELICAL_.006"},
        Numbering{"ShortExtensionCounts", {"HELICAL_.7"}, "HELICAL_.008"},
        Numbering{"NegativeIsBelowTheFirst", {"HELICAL_.-05"}, "HELICAL_.001"},
        Numbering{"OtherKindsDoNotCount",
                  {"DISCONE_.007", "HELICAL.009", "HELICAL_.001"},
                  "HELICAL_.002"},
        Numbering{"NineHundredNinetyNineIsTheLast", {"HELICAL_.998"}, "HELICAL_.999"},
        Numbering{"ALone999IsNotCounted", {"HELICAL_.999"}, "HELICAL_.001"},
        Numbering{"RefusedWhen999IsTaken", {"HELICAL_.998", "HELICAL_.999"}, nullptr}),
    [](const ::testing::TestParamInfo<Numbering>& info) { return std::string(info.param.name); });

TEST(Numbering, EachSaveTakesTheNextNumberAndSaysSo) {
  HeadlessResult run =
      RunHeadless({"6", "F3", "dump:first", "F3", "dump:second", "Space", "dump:after"});
  EXPECT_EQ(DirNames(LastRunDir()), (std::vector<std::string>{"HELICAL_.001", "HELICAL_.002"}));
  EXPECT_EQ(DumpCells(run.dumps["first"], 20, 53, 20), "HELICAL_.001 saved  ");
  EXPECT_EQ(DumpCells(run.dumps["second"], 20, 53, 20), "HELICAL_.002 saved  ");
  // Shown once: the next key takes it away again.
  EXPECT_EQ(DumpCells(run.dumps["after"], 20, 53, 20).find("saved"), std::string::npos);
}

}  // namespace
