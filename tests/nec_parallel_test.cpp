// SPDX-License-Identifier: GPL-2.0-or-later
// A run split into parts that run side by side gives what it gives run one part after the
// other, to the last digit, and what the whole deck gives; the parts' outputs are joined in
// their order, not in the order they end; a part that fails fails the whole.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/helper_runs.h"
#include "nec/deck.h"
#include "nec/designs.h"
#include "nec/request.h"
#include "tests/support/headless_run.h"
#include "tests/support/nec_run.h"

namespace {

PcHelperResult RunAll(const PcHelperRequest& request, unsigned side) {
  HelperRuns runs(DefaultHelperTimeLimit, side);
  PcHelperResult r = runs.Start(request);
  if (r.state == PcHelperState::Running) r = runs.WaitForEnd();
  return r;
}

// nec2c's output without the lines that time the run ("TOTAL RUN TIME: 20 msec", the matrix
// timing), which differ from run to run of one deck.
std::string WithoutTimings(const std::string& output) {
  std::istringstream lines(output);
  std::string kept, line;
  while (std::getline(lines, line)) {
    if (line.find("msec") == std::string::npos) kept += line + "\n";
  }
  return kept;
}

PcHelperRequest PartsRequest(const std::vector<NecJob>& jobs) {
  std::vector<std::string> parts;
  for (const NecJob& job : jobs) parts.push_back(NecDeckText(job.model, job.run));
  return NecRequest("", "parallel.nec", parts);
}

TEST(NecParallel, SideBySideEqualsOneAfterAnotherAndTheWholeDeck) {
  SKIP_WITHOUT_NEC2C();
  // The default corner reflector at 0.432 GHz (a 290 mm dipole 243 mm from the apex of a
  // 90 degree corner of 416 mm panels), swept 0.9 to 1.1 times.
  const CornerDesign corner = {0.432f, 0.2915f, 0.2429f, 0.4163f, 0.4163f, 90.0f};
  const std::vector<NecJob> jobs = CornerJobs(corner);
  ASSERT_GT(jobs.size(), 3u) << "the sweep is split";
  const PcHelperResult serial = RunAll(PartsRequest(jobs), 1);
  const PcHelperResult parallel = RunAll(PartsRequest(jobs), MostHelperRuns);
  ASSERT_EQ(serial.state, PcHelperState::Finished) << serial.detail;
  ASSERT_EQ(parallel.state, PcHelperState::Finished) << parallel.detail;
  EXPECT_EQ(WithoutTimings(parallel.output), WithoutTimings(serial.output));

  // The parts are the whole deck's run and two trials of the dipole after it.
  const NecJob whole = CornerJob(corner);
  NecRun withTrials = CornerRun(corner);
  withTrials.trials = CornerTrials;
  const Expected<NecOutput> joined = ParseNecOutput(parallel.output, withTrials);
  ASSERT_TRUE(joined.IsOk()) << joined.Message();
  const NecOutput one = RunNec(whole.model, whole.run);
  ASSERT_EQ(joined.Value().impedances.size(), one.impedances.size() + CornerTrials);
  for (size_t i = 0; i < one.impedances.size(); ++i) {
    EXPECT_EQ(joined.Value().impedances[i].resistanceOhm, one.impedances[i].resistanceOhm) << i;
    EXPECT_EQ(joined.Value().impedances[i].reactanceOhm, one.impedances[i].reactanceOhm) << i;
  }
  ASSERT_EQ(joined.Value().pattern.size(), one.pattern.size());
  for (size_t i = 0; i < one.pattern.size(); ++i)
    EXPECT_EQ(joined.Value().pattern[i].totalGainDbi, one.pattern[i].totalGainDbi) << i;
  EXPECT_EQ(joined.Value().averagePowerGain, one.averagePowerGain);
}

// A stand-in for nec2c: copies its input to its output, the first part slowly so that it
// ends last; an input "bad" fails.
std::string CopyingProgram(const std::string& dir) {
  const std::string path = dir + "/copy";
  std::ofstream(path) << "#!/bin/sh\n"
                         "grep -q bad deck.nec && exit 3\n"
                         "grep -q first deck.nec && sleep 0.3\n"
                         "cp deck.nec deck.out\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path;
}

TEST(NecParallel, PartsAreJoinedInTheirOrderAndAFailedPartFailsTheRun) {
  const std::string dir = MakeTempDir();
  PcHelperRequest request = NecRequest("", "parallel.nec", {"first\n", "second\n", "third\n"});
  request.program = CopyingProgram(dir);
  const PcHelperResult joined = RunAll(request, 3);
  ASSERT_EQ(joined.state, PcHelperState::Finished) << joined.detail;
  EXPECT_EQ(joined.output, "first\nsecond\nthird\n");

  request.partTexts = {"first\n", "bad\n", "third\n"};
  const PcHelperResult failed = RunAll(request, 2);
  EXPECT_EQ(failed.state, PcHelperState::Failed);
  EXPECT_NE(failed.detail.find("status 3"), std::string::npos) << failed.detail;
  std::filesystem::remove_all(dir);
}

}  // namespace
