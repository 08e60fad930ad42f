// SPDX-License-Identifier: GPL-2.0-or-later
// The free-space check before every save and the messages that report it: a file is
// written only when the drive has more free clusters (4 KiB here) than its kind needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

struct FreeSpace {
  const char* name;
  const char* freeKiB;
  std::vector<std::string> keys;  // ending where the message shows
  const char* fileName;
  int row, column;  // where the message is shown
  bool saved;
};

class FreeSpaceTest : public ::testing::TestWithParam<FreeSpace> {};

TEST_P(FreeSpaceTest, SavesOnlyAboveTheKindsMinimum) {
  const FreeSpace& c = GetParam();
  std::vector<std::string> args = {"--free-kb", c.freeKiB};
  args.insert(args.end(), c.keys.begin(), c.keys.end());
  args.push_back("dump:shown");
  HeadlessResult run = RunHeadless(args);
  ASSERT_EQ(run.errors, "");
  if (c.saved) {
    const std::string saved = std::string(c.fileName) + " saved  ";
    EXPECT_EQ(DumpCells(run.dumps["shown"], c.row, c.column, int(saved.size())), saved);
    EXPECT_EQ(DirNames(LastRunDir()), std::vector<std::string>{c.fileName});
  } else {
    EXPECT_EQ(DumpCells(run.dumps["shown"], c.row, c.column, 10), "Disc full!");
    EXPECT_TRUE(DirNames(LastRunDir()).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FreeSpaceTest,
    ::testing::Values(
        FreeSpace{"HelixNoSpace", "0", {"6", "F3"}, "HELICAL_.001", 20, 53, false},
        FreeSpace{"HelixOneCluster", "7", {"6", "F3"}, "HELICAL_.001", 20, 53, false},
        FreeSpace{"HelixTwoClusters", "8", {"6", "F3"}, "HELICAL_.001", 20, 53, true},
        FreeSpace{"DishThreeClusters", "12", {"1", "F3"}, "DISHHORN.001", 18, 55, false},
        FreeSpace{"DishFourClusters", "16", {"1", "F3"}, "DISHHORN.001", 18, 55, true},
        FreeSpace{"HelpFiftyOneClusters", "204", {"F1", "type:s"}, "VELDRAN.DOC", 28, 30, false},
        FreeSpace{"HelpFiftyTwoClusters", "208", {"F1", "type:s"}, "VELDRAN.DOC", 28, 30, true},
        FreeSpace{"ConfigOneCluster", "4", {"Alt+F2"}, "VELDRAN_.CFG", 25, 30, false},
        FreeSpace{"ConfigTwoClusters", "8", {"Alt+F2"}, "VELDRAN_.CFG", 25, 30, true},
        FreeSpace{"ConfigFromAPage", "8", {"7", "Alt+F2"}, "VELDRAN_.CFG", 17, 54, true}),
    [](const ::testing::TestParamInfo<FreeSpace>& info) { return std::string(info.param.name); });

// The configuration file and the help document keep their names: a second save replaces
// the first, also when the file came from elsewhere with its name in lower case.
TEST(SameNameFiles, ASaveReplacesTheFileWhateverTheCaseOfItsName) {
  for (const char* name : {"VELDRAN_.CFG", "veldran_.cfg"}) {
    const std::string dir = MakeTempDir();
    WriteBytes(dir + "/" + name, CrLfLines(DefaultConfigLines));
    RunHeadless({"--dir", dir, "F10", "Alt+F2", "F1", "type:w", "type:W"});
    const std::vector<std::string> names = DirNames(dir);
    ASSERT_EQ(names.size(), 2u) << name;
    EXPECT_TRUE(names[0] == "VELDRAN.DOC") << names[0];
    EXPECT_TRUE(names[1] == "VELDRAN_.CFG" || names[1] == "veldran_.cfg") << names[1];
    std::vector<std::string> expected = DefaultConfigLines;
    expected[4] = " 10.00 ";  // F10: the background one step back
    EXPECT_EQ(ReadBytes(dir + "/" + names[1]), CrLfLines(expected)) << name;
  }
}

}  // namespace
