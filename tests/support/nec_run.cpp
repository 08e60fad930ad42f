// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/nec_run.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "hosts/common/helper_process.h"
#include "nec/deck.h"
#include "nec/request.h"

// Searches PATH for an executable nec2c, and runs models through it. RunNecText hands the model's
// deck to a helper process and waits for its text, which RunNec parses with the same run settings.
// Failures are recorded by EXPECT and do not stop the test, so callers still get a value back.
bool NecInstalled() {
  const char* path = std::getenv("PATH");
  const std::string folders = path != nullptr ? path : "";
  for (size_t from = 0; from <= folders.size();) {
    const size_t to = std::min(folders.find(':', from), folders.size());
    // An empty entry, as in "a::b" or an empty PATH, stands for the current directory.
    const std::string folder = to > from ? folders.substr(from, to - from) : ".";
    if (access((folder + "/nec2c").c_str(), X_OK) == 0) return true;
    // After the last folder `to` is the length, so this passes it and ends the loop.
    from = to + 1;
  }
  return false;
}

bool NecRequired() {
  const char* required = std::getenv("VELDRAN_REQUIRE_NEC2C");
  // Set but empty counts as not set.
  return required != nullptr && *required != 0;
}

std::string RunNecText(const NecModel& model, const NecRun& run) {
  HelperProcess process(DefaultHelperTimeLimit);
  PcHelperResult result = process.Start(NecRequest(NecDeckText(model, run), "test.nec"));
  if (result.state == PcHelperState::Running) result = process.WaitForEnd();
  EXPECT_EQ(result.state, PcHelperState::Finished) << result.detail;
  return result.output;
}

NecOutput RunNec(const NecModel& model, const NecRun& run) {
  Expected<NecOutput> output = ParseNecOutput(RunNecText(model, run), run);
  EXPECT_TRUE(output.IsOk()) << output.Message();
  // A failed parse gives an empty output, whose peak gain is then -1000.
  return output.IsOk() ? std::move(output).Value() : NecOutput{};
}

float PeakGainDbi(const NecOutput& output) {
  float peak = -1000.0f;
  for (const NecPatternPoint& p : output.pattern) peak = std::max(peak, p.totalGainDbi);
  return peak;
}
