// SPDX-License-Identifier: GPL-2.0-or-later
// Where a start from the desktop menu keeps its files, and the making of that directory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/window/window_data_home.h"
#include "tests/support/headless_run.h"

namespace {

struct DataHomeCase {
  const char* xdgDataHome;
  const char* home;
  std::string expected;
};

TEST(DataHome, FollowsTheBaseDirectoryRules) {
  const DataHomeCase cases[] = {
      {"/srv/data", "/home/op", "/srv/data/veldran"},
      {"/srv/data/", "/home/op", "/srv/data/veldran"},
      {nullptr, "/home/op", "/home/op/.local/share/veldran"},
      {"", "/home/op", "/home/op/.local/share/veldran"},
      // A relative XDG_DATA_HOME is invalid and is ignored.
      {"data", "/home/op", "/home/op/.local/share/veldran"},
      {"/srv/data", nullptr, "/srv/data/veldran"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {nullptr, "op", ""},
  };
  for (const DataHomeCase& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " +
                 (c.home ? c.home : "(unset)"));
    EXPECT_EQ(DataHomeDirectory(c.xdgDataHome, c.home), c.expected);
  }
}

mode_t Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(DataHome, MissingDirectoriesAreMadeForTheUserOnly) {
  const std::string root = MakeTempDir();
  const std::string target = root + "/share/veldran";
  std::string error;
  ASSERT_TRUE(MakeDataHome(target, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(Mode(root + "/share"), 0700u);
  EXPECT_EQ(Mode(target), 0700u);

  // A second start finds it there, and a directory made by the user keeps its permissions.
  chmod(target.c_str(), 0755);
  ASSERT_TRUE(MakeDataHome(target, &error)) << error;
  EXPECT_EQ(Mode(target), 0755u);
}

TEST(DataHome, AFileInTheWayIsReported) {
  const std::string root = MakeTempDir();
  std::ofstream(root + "/share") << "not a directory";
  std::string error;
  EXPECT_FALSE(MakeDataHome(root + "/share/veldran", &error));
  EXPECT_NE(error.find(root + "/share"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(root + "/share/veldran"));
}

}  // namespace
