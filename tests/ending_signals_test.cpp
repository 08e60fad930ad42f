// SPDX-License-Identifier: GPL-2.0-or-later
// SIGHUP, SIGINT and SIGTERM during a simulation end veldran-headless cleanly: the fake nec2c
// on the search path, and a grandchild of it that left its session with setsid, are gone,
// so is the simulation's private directory, and the status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

struct SimulationRun {
  pid_t pid;
  std::string pids, temp;
};

// veldran-headless on the helix page asking for its pattern (F4), with the hanging nec2c
// first on the search path and TMPDIR a fresh directory.
SimulationRun StartSimulation(const std::string& nec) {
  SimulationRun run{-1, MakeTempDir() + "/pids", MakeTempDir()};
  std::vector<std::string> env = {"PATH=" + nec + ":" + std::getenv("PATH"), "TMPDIR=" + run.temp,
                                  "VELDRAN_TEST_PIDS=" + run.pids};
  std::vector<std::string> words = {VELDRAN_HEADLESS_BIN, "--dir", MakeTempDir(), "--out",
                                    MakeTempDir(),        "6",     "F4",          "Esc"};
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&run.pid, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
  return run;
}

TEST(EndingSignals, ASignalDuringASimulationLeavesNoProcessAndNoDirectory) {
  const std::string nec = HangingNec();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    SimulationRun run = StartSimulation(nec);
    // The simulation is under way once both processes have written their ids.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (Pids(run.pids).size() < 2 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(10ms);
    const std::vector<pid_t> started = Pids(run.pids);
    ASSERT_EQ(started.size(), 2u);
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(run.pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(run.pid, &status, 0), run.pid);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 5s) << "the run did not end at once";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    for (pid_t pid : started) EXPECT_FALSE(Alive(pid)) << "process " << pid << " left running";
    EXPECT_TRUE(std::filesystem::is_empty(run.temp)) << "the simulation's directory was left";
  }
}

}  // namespace
