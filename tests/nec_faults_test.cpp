// SPDX-License-Identifier: GPL-2.0-or-later
// A simulation that cannot be had is a message, never a crash or a hang: nec2c missing, a
// nec2c that fails, one that runs past the time limit, one that prints what is not its
// output. Fake programs named nec2c stand first on the search path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/page_snapshot.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/nec_run.h"
#include "tests/support/pdf_tools.h"

namespace {

// PATH as the run sees it, restored afterwards.
class SearchPath {
 public:
  explicit SearchPath(const std::string& path) : old_(std::getenv("PATH")) {
    setenv("PATH", path.c_str(), 1);
  }
  ~SearchPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

std::string FakeNec(const std::string& body) {
  const std::string dir = MakeTempDir();
  std::ofstream(dir + "/nec2c") << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(dir + "/nec2c", std::filesystem::perms::owner_all);
  return dir;
}

// The real nec2c, found on the search path before the fakes go on it.
std::string RealNec(const std::string& path) {
  for (size_t from = 0; from <= path.size();) {
    const size_t to = std::min(path.find(':', from), path.size());
    const std::string candidate = path.substr(from, to - from) + "/nec2c";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return "nec2c-not-found";
}

// The corner reflector's simulation with the search path given fails with the message, and
// soon.
void ExpectSimulationFails(const std::string& searchPath, const std::string& message) {
  RunHeadless({"--sim-limit", "1", "8"});
  const SearchPath fake(searchPath);
  const std::optional<WireDesign> design = CurrentWireDesign();
  ASSERT_TRUE(design.has_value());
  const auto start = std::chrono::steady_clock::now();
  const Expected<NecReport> simulated = SimulateWireAntenna(*design, "veldran_corner.nec");
  EXPECT_TRUE(simulated.IsFailed());
  EXPECT_EQ(simulated.Message(), message);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(NecFaults, EachFailureIsAMessage) {
  const std::string path = std::getenv("PATH");
  const struct {
    const char* name;
    std::string searchPath;
    const char* message;
  } cases[] = {
      {"not installed", MakeTempDir(), "nec2c is not installed (Debian package nec2c)"},
      {"fails", FakeNec("echo 'bad card' >&2; exit 1") + ":" + path,
       "The simulation failed: nec2c failed (status 1): bad card"},
      {"hangs", FakeNec("exec sleep 1000") + ":" + path,
       "The simulation took too long: nec2c ran longer than 1 s"},
      {"prints garbage", FakeNec("echo 'FREQUENCY : what' > deck.out") + ":" + path,
       "nec2c's output: line 1: no number after FREQUENCY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSimulationFails(c.searchPath, c.message);
  }
}

TEST(NecFaults, HalfAnOutputSaysWhatIsMissing) {
  SKIP_WITHOUT_NEC2C();
  const std::string path = std::getenv("PATH");
  // Cut off long before its end, where nec2c prints the average over the whole sphere that
  // the corner reflector's run asks for.
  ExpectSimulationFails(
      FakeNec(RealNec(path) + " \"$@\" && head -c 3000 deck.out > half && mv half deck.out") + ":" +
          path,
      "nec2c's output: no average power gain where the run asks for one");
}

TEST(NecFaults, F4SaysWhyAndTheFileIsNotWritten) {
  const SearchPath fake(FakeNec("echo 'bad card' >&2; exit 1") + ":" + std::getenv("PATH"));
  const HeadlessResult r = RunHeadless(
      {"7", "dump:before", "F4", "dump:why", "Enter", "dump:after", "pattern:p", "dump:still"});
  EXPECT_NE(r.dumps.at("why").find("The simulation failed: nec2c failed (status 1): bad card"),
            std::string::npos)
      << r.dumps.at("why");
  EXPECT_EQ(r.dumps.at("after"), r.dumps.at("before"));
  EXPECT_EQ(r.dumps.at("still"), r.dumps.at("before"));
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_NE(r.errors.find("pattern:p: The simulation failed"), std::string::npos) << r.errors;
  EXPECT_FALSE(std::filesystem::exists(r.outDir + "/p.json"));
}

TEST(NecFaults, ATemplateRunsNoSimulation) {
  // The construction template of a wire antenna has no pattern page: printing it starts no
  // nec2c (this one would leave a mark in the directory it ran in).
  const std::string marks = MakeTempDir();
  const SearchPath fake(FakeNec("touch " + marks + "/ran; exit 1") + ":" + std::getenv("PATH"));
  const HeadlessResult r = RunHeadless({"7", "template:t", "dump:after"});
  EXPECT_TRUE(std::filesystem::exists(r.outDir + "/t.pdf")) << r.errors;
  EXPECT_FALSE(std::filesystem::exists(marks + "/ran"));
}

// F4, the pattern file, the template and the NEC-2 deck of one design share one simulation
// (however many nec2c runs it takes); the design that a new frequency makes is simulated
// anew. A nec2c that counts its runs stands first on the search path.
TEST(NecRuns, OneDesignIsSimulatedOnce) {
  SKIP_WITHOUT_NEC2C();
  const std::string marks = MakeTempDir();
  const std::string path = std::getenv("PATH");
  const SearchPath counting(
      FakeNec("echo run >> " + marks + "/runs; exec " + RealNec(path) + " \"$@\"") + ":" + path);
  auto runsOf = [&](const std::vector<std::string>& keys, HeadlessResult* result) {
    std::filesystem::remove(marks + "/runs");
    *result = RunHeadless(keys);
    EXPECT_EQ(result->exitStatus, 0) << result->errors;
    std::ifstream log(marks + "/runs");
    return std::count(std::istreambuf_iterator<char>(log), {}, '\n');
  };
  HeadlessResult r;
  const auto simulation = runsOf({"8", "F4", "Esc"}, &r);
  ASSERT_GT(simulation, 0);
  EXPECT_EQ(runsOf({"8", "F4", "pattern:p", "Esc", "template:t", "nec:n", "pattern:q"}, &r),
            simulation);
  EXPECT_EQ(ReadWholeFile(r.outDir + "/p.json"), ReadWholeFile(r.outDir + "/q.json"));

  EXPECT_EQ(runsOf(Keys({{"8", "pattern:p"}, EnterField("1.000"), {"pattern:q", "F4", "Esc"}}), &r),
            2 * simulation);
  EXPECT_NE(ReadWholeFile(r.outDir + "/p.json"), ReadWholeFile(r.outDir + "/q.json"));
}

}  // namespace
