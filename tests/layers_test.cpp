// SPDX-License-Identifier: GPL-2.0-or-later
// The layer check on small trees of its own: a host's folder may include the shared host
// folders but no other host's, and the shared ones no host's.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/headless_run.h"

namespace {

struct Check {
  // The exit code, or -1 when the pipe did not open or the command did not end normally; -1
  // matches neither 0 nor 1, so such a run fails its case.
  int status;
  std::string output;
};

Check RunLayerCheck(const std::string& tree) {
  // Error output is folded into the pipe, so the test finds the file's name on whichever stream it
  // is printed.
  const std::string command = std::string(VELDRAN_LAYER_CHECK) + " " + tree + " 2>&1";
  Check check{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return check;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) check.output += buffer;
  // Called only after the output is read to its end. The result is a wait status, not the exit
  // code, hence the macros in the next line.
  const int status = pclose(pipe);
  check.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return check;
}

TEST(Layers, AHostIncludesOnlyItsOwnAndTheSharedHostFolders) {
  struct Case {
    const char* file;
    const char* included;
    bool allowed;
  } cases[] = {
      {"hosts/window/a.cpp", "hosts/common/b.h", true},
      {"hosts/headless/a.cpp", "hosts/picture/b.h", true},
      {"hosts/common/a.cpp", "hosts/picture/b.h", true},
      {"hosts/web/a.h", "hosts/web/b.h", true},
      {"hosts/web/a.cpp", "hosts/headless/b.h", false},
      {"hosts/window/a.h", "hosts/web/b.h", false},
      {"hosts/common/a.cpp", "hosts/window/b.h", false},
      {"pc/a.cpp", "hosts/common/b.h", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " includes " + c.included);
    // A fresh tree for each case keeps a forbidden include of one case from failing the next.
    const std::filesystem::path tree = MakeTempDir();
    std::filesystem::create_directories((tree / c.file).parent_path());
    // Only the including file is written. The included one does not exist in the tree, so the
    // verdict has to come from the two paths.
    std::ofstream(tree / c.file) << "#include \"" << c.included << "\"\n";
    const Check check = RunLayerCheck(tree.string());
    EXPECT_EQ(check.status, c.allowed ? 0 : 1) << check.output;
    // Status 1 alone could have another cause, so a refusal must also name the including file.
    if (!c.allowed) {
      EXPECT_NE(check.output.find(c.file), std::string::npos) << check.output;
    }
  }
}

}  // namespace
