// SPDX-License-Identifier: GPL-2.0-or-later
// Copies of the program saving into one directory at the same time, as two starts of the
// desktop entry do: every "saved" names a file of its own that holds what that copy saved.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "calc/params.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

extern char** environ;

namespace {

constexpr int Copies = 8;
constexpr int SavesEach = 40;

// Starts veldran-headless with these arguments; its process id.
pid_t Start(const std::vector<std::string>& args) {
  std::vector<std::string> words = {VELDRAN_HEADLESS_BIN};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The helix frequency copy k types: 0.411 GHz for the first, 0.418 for the eighth.
std::string FrequencyOf(int copy) { return "0.41" + std::to_string(copy + 1); }

TEST(ConcurrentSaves, EightCopiesKeepEveryDesignFileTheySaved) {
  const std::string dir = MakeTempDir();
  std::vector<pid_t> copies;
  for (int k = 0; k < Copies; ++k) {
    std::vector<std::string> args = {
        "--dir", dir, "--out", MakeTempDir(), "6", "type:" + FrequencyOf(k), "Enter"};
    for (int i = 0; i < SavesEach; ++i) args.push_back("F3");
    copies.push_back(Start(args));
  }
  for (pid_t pid : copies) EXPECT_EQ(WaitFor(pid), 0);

  std::map<std::string, int> filesOf;  // frequency line -> files holding it
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    ASSERT_EQ(name.rfind("HELICAL_.", 0), 0u) << name << " left in the directory";
    const std::string text = ReadBytes(entry.path().string());
    const size_t at = text.find("Design Freq.  GHz ");
    ASSERT_NE(at, std::string::npos) << name << ": " << text;
    ++filesOf[text.substr(at + 18, 5)];
    ++files;
  }
  EXPECT_EQ(files, Copies * SavesEach);
  for (int k = 0; k < Copies; ++k) EXPECT_EQ(filesOf[FrequencyOf(k)], SavesEach) << k;
}

// Each copy's Alt+F2 writes a temporary of its own: every save succeeds, and the file left
// is whole, the one copy's or the other's.
TEST(ConcurrentSaves, EightCopiesReplacingTheConfigurationEachSaveWhole) {
  const std::string dir = MakeTempDir();
  std::vector<pid_t> copies;
  std::vector<std::string> outs;
  for (int k = 0; k < Copies; ++k) {
    outs.push_back(MakeTempDir());
    std::vector<std::string> args = {
        "--dir", dir, "--out", outs.back(), "6", "type:" + FrequencyOf(k), "Enter"};
    for (int i = 0; i < SavesEach; ++i) {
      args.push_back("Alt+F2");
      args.push_back("dump:s" + std::to_string(i));
    }
    copies.push_back(Start(args));
  }
  for (pid_t pid : copies) EXPECT_EQ(WaitFor(pid), 0);
  for (const std::string& out : outs) {
    for (int i = 0; i < SavesEach; ++i) {
      const std::string dump = ReadBytes(out + "/s" + std::to_string(i) + ".txt");
      EXPECT_NE(dump.find("VELDRAN_.CFG saved"), std::string::npos) << out << " save " << i;
    }
  }
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"VELDRAN_.CFG"});
  const std::string saved = ReadBytes(dir + "/VELDRAN_.CFG");
  // A line of 7 characters and CR LF for every stored value.
  EXPECT_EQ(saved.size(), static_cast<size_t>(LastParam) * 9u);
  bool oneCopys = false;
  for (int k = 0; k < Copies; ++k)
    oneCopys |= saved.find(" " + FrequencyOf(k) + " \r\n") != std::string::npos;
  EXPECT_TRUE(oneCopys) << saved;
}

}  // namespace
