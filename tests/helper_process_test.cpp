// SPDX-License-Identifier: GPL-2.0-or-later
// A helper program run as a child: its input and output in a private directory that goes
// away afterwards, its failures named, a run past the time limit or stopped on request
// ended by its process id, and the user's directory untouched. The helpers are small shell
// scripts standing in for nec2c.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hosts/common/helper_process.h"
#include "tests/support/headless_run.h"

namespace {

using std::chrono::milliseconds;

std::string Script(const std::string& dir, const std::string& name, const std::string& body) {
  const std::string path = dir + "/" + name;
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

bool Empty(const std::string& dir) { return std::filesystem::is_empty(dir); }

// Runs with TMPDIR and the current directory each a fresh empty directory, to see that
// nothing is left in either.
class HelperProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bin_ = MakeTempDir();
    temp_ = MakeTempDir();
    here_ = MakeTempDir();
    const char* old = std::getenv("TMPDIR");
    oldTemp_ = old ? old : "";
    hadTemp_ = old != nullptr;
    setenv("TMPDIR", temp_.c_str(), 1);
    oldHere_ = std::filesystem::current_path();
    std::filesystem::current_path(here_);
  }
  void TearDown() override {
    std::filesystem::current_path(oldHere_);
    if (hadTemp_) {
      setenv("TMPDIR", oldTemp_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    EXPECT_TRUE(Empty(temp_)) << "the private directory was left behind";
    EXPECT_TRUE(Empty(here_)) << "the current directory was written to";
  }
  PcHelperRequest Request(const std::string& program) {
    return {program, {"-ideck.nec", "-odeck.out"}, "deck.nec", "the deck\n", "deck.out", "", {}};
  }

  std::string bin_, temp_, here_, oldTemp_;
  std::filesystem::path oldHere_;
  bool hadTemp_ = false;
};

PcHelperResult RunToEnd(HelperProcess* process, const PcHelperRequest& request) {
  PcHelperResult result = process->Start(request);
  while (result.state == PcHelperState::Running) result = process->Poll(milliseconds(100));
  return result;
}

TEST_F(HelperProcessTest, OutcomesOfARun) {
  const struct {
    const char* name;
    std::string body;
    PcHelperState state;
    const char* detail;  // a part of it
  } cases[] = {
      {"reads its input and writes its output", "cat deck.nec deck.nec > deck.out",
       PcHelperState::Finished, ""},
      {"fails with a message", "echo 'deck card error' >&2; exit 3", PcHelperState::Failed,
       "failed (status 3): deck card error"},
      {"succeeds but writes nothing", "exit 0", PcHelperState::Failed, "wrote no output"},
      {"is killed", "kill -9 $$", PcHelperState::Failed, "signal 9"},
  };
  HelperProcess process(std::chrono::seconds(20));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PcHelperResult r = RunToEnd(&process, Request(Script(bin_, "fake", c.body)));
    EXPECT_EQ(r.state, c.state);
    EXPECT_NE(r.detail.find(c.detail), std::string::npos) << r.detail;
    if (c.state == PcHelperState::Finished) {
      EXPECT_EQ(r.output, "the deck\nthe deck\n");
    }
  }
}

TEST_F(HelperProcessTest, MissingProgramAndBadNames) {
  HelperProcess process(std::chrono::seconds(20));
  EXPECT_EQ(process.Start(Request(bin_ + "/not-there")).state, PcHelperState::Missing);
  EXPECT_EQ(process.Start(Request("veldran-no-such-helper")).state, PcHelperState::Missing);
  PcHelperRequest escaping = Request(Script(bin_, "fake", "exit 0"));
  escaping.outputName = "../deck.out";
  EXPECT_EQ(process.Start(escaping).state, PcHelperState::Failed);
}

TEST_F(HelperProcessTest, ARunPastTheLimitIsEndedAndSoIsAStoppedOne) {
  // The script's own child (sleep) goes with it.
  const std::string hang = Script(bin_, "hang", "sleep 1000 & sleep 1000");
  HelperProcess process(milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  const PcHelperResult timedOut = RunToEnd(&process, Request(hang));
  EXPECT_EQ(timedOut.state, PcHelperState::TimedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  ASSERT_EQ(process.Start(Request(hang)).state, PcHelperState::Running);
  EXPECT_EQ(process.Poll(milliseconds(0)).state, PcHelperState::Running);
  process.Stop();
  EXPECT_EQ(process.Poll(milliseconds(0)).state, PcHelperState::Failed) << "nothing runs";
}

// A child that leaves the group and the session with setsid still ends with the run, whether
// the run finished (it left the child behind) or was stopped; and the host's interruption
// stops a run at once.
TEST_F(HelperProcessTest, EveryProcessOfTheRunEndsWithIt) {
  const std::string pids = here_ + "/../" + std::to_string(getpid()) + "-pids";
  const std::string leaver = "setsid sh -c 'echo $$ >> " + pids + "; exec sleep 1000' & ";
  const std::string wait = "while [ ! -s " + pids + " ]; do sleep 0.01; done; ";
  HelperProcess process(std::chrono::seconds(20));
  const PcHelperResult finished =
      RunToEnd(&process, Request(Script(bin_, "leaves", leaver + wait + "echo out > deck.out")));
  EXPECT_EQ(finished.state, PcHelperState::Finished) << finished.detail;

  int interrupt[2];
  ASSERT_EQ(pipe(interrupt), 0);
  process.SetInterruptFd(interrupt[0]);
  ASSERT_EQ(process.Start(Request(Script(bin_, "hangs", leaver + wait + "sleep 1000"))).state,
            PcHelperState::Running);
  EXPECT_EQ(process.Poll(milliseconds(50)).state, PcHelperState::Running);
  ASSERT_EQ(write(interrupt[1], "x", 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(process.Poll(std::chrono::seconds(10)).state, PcHelperState::Stopped);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  close(interrupt[0]);
  close(interrupt[1]);

  std::ifstream in(pids);
  int count = 0;
  for (pid_t pid; in >> pid; ++count) EXPECT_NE(kill(pid, 0), 0) << pid << " is still running";
  EXPECT_EQ(count, 2);
  std::filesystem::remove(pids);
}

}  // namespace
