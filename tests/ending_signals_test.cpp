// SPDX-License-Identifier: GPL-2.0-or-later
// SIGHUP, SIGINT and SIGTERM during a simulation end veldran-headless cleanly: the fake nec2c
// on the search path, and a grandchild of it that left its session with setsid, are gone,
// so is the simulation's private directory, and the status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A nec2c that writes its process id and its grandchild's into $VELDRAN_TEST_PIDS and then
// waits for ever; the grandchild has a session of its own.
std::string HangingNec() {
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/nec2c")
      << "#!/bin/sh\n"
         "setsid sh -c 'echo $$ >> \"$VELDRAN_TEST_PIDS\"; exec sleep 1000' &\n"
         "echo $$ >> \"$VELDRAN_TEST_PIDS\"\n"
         "exec sleep 1000\n";
  std::filesystem::permissions(dir + "/nec2c", std::filesystem::perms::owner_all);
  return dir;
}

std::vector<pid_t> Pids(const std::string& file) {
  std::ifstream in(file);
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

bool Alive(pid_t pid) { return kill(pid, 0) == 0; }

// Starts veldran-headless with these arguments and these variables added to the environment.
pid_t StartHeadless(std::vector<std::string> words, std::vector<std::string> env) {
  words.insert(words.begin(), VELDRAN_HEADLESS_BIN);
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
  return pid;
}

// The exit status of a run, or -1 when a signal killed it.
int ExitStatus(pid_t pid) {
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ASAN_OPTIONS as the test has it, with one more option.
std::string AsanOptionsWith(const std::string& option) {
  const char* given = std::getenv("ASAN_OPTIONS");
  return "ASAN_OPTIONS=" + (given != nullptr ? std::string(given) + ":" : std::string()) + option;
}

struct SimulationRun {
  pid_t pid;
  std::string pids, temp;
};

// veldran-headless on the helix page asking for its pattern (F4), with the hanging nec2c
// first on the search path and TMPDIR a fresh directory.
SimulationRun StartSimulation(const std::string& nec) {
  SimulationRun run{-1, MakeTempDir() + "/pids", MakeTempDir()};
  run.pid = StartHeadless({"--dir", MakeTempDir(), "--out", MakeTempDir(), "6", "F4", "Esc"},
                          {"PATH=" + nec + ":" + std::getenv("PATH"), "TMPDIR=" + run.temp,
                           "VELDRAN_TEST_PIDS=" + run.pids});
  return run;
}

TEST(EndingSignals, ASignalDuringASimulationLeavesNoProcessAndNoDirectory) {
  const std::string nec = HangingNec();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    SimulationRun run = StartSimulation(nec);
    // The simulation is under way once a nec2c and its grandchild have written their ids
    // (a sweep may run several nec2c side by side).
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (Pids(run.pids).size() < 2 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(10ms);
    ASSERT_GE(Pids(run.pids).size(), 2u);
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(run.pid, signal), 0);
    EXPECT_EQ(ExitStatus(run.pid), 128 + signal);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 5s) << "the run did not end at once";
    const std::vector<pid_t> started = Pids(run.pids);
    for (pid_t pid : started) EXPECT_FALSE(Alive(pid)) << "process " << pid << " left running";
    EXPECT_TRUE(std::filesystem::is_empty(run.temp)) << "the simulation's directory was left";
  }
}

// A template replaces its set with six renames (each old file aside, each new one into its
// place); a signal at any of them lets the set be finished, so the new set is there whole,
// nothing of the old one or of the temporaries is left, and the run then ends.
TEST(EndingSignals, ASignalAtEachRenameOfATemplateSetLeavesTheNewSetWhole) {
  constexpr int Renames = 6;
  for (int at = 1; at <= Renames + 1; ++at) {
    SCOPED_TRACE("signal at rename " + std::to_string(at));
    const std::string out = MakeTempDir();
    for (const char* name : {"t.pdf", "t.svg", "t.dxf"}) WriteBytes(out + "/" + name, "old");
    const pid_t pid =
        StartHeadless({"--out", out, "5", "template:t"},
                      {std::string("LD_PRELOAD=") + VELDRAN_RENAME_SIGNAL_SHIM,
                       "VELDRAN_TEST_SIGNAL_AT_RENAME=" + std::to_string(at),
                       "VELDRAN_TEST_SIGNAL=" + std::to_string(SIGTERM),
                       // A sanitized build's runtime would refuse the preloaded library.
                       AsanOptionsWith("verify_asan_link_order=0")});
    EXPECT_EQ(ExitStatus(pid), at <= Renames ? 128 + SIGTERM : 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"t.dxf", "t.pdf", "t.svg"};
    if (at > Renames) expected = {"final.png", "final.txt", "t.dxf", "t.pdf", "t.svg"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ReadBytes(out + "/t.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(ReadBytes(out + "/t.svg").find("<svg"), std::string::npos);
    EXPECT_NE(ReadBytes(out + "/t.dxf").find("$INSUNITS"), std::string::npos);
  }
}

}  // namespace
