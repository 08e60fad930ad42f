// SPDX-License-Identifier: GPL-2.0-or-later
// Random keys through the whole program over fixed seeds: after every key no fault report,
// no nan, inf or unreadable cell among the values, every input inside the limits shown for
// it, settings in their ranges, no temporary file. A failure names the seed and the
// shortest key sequence that shows it, as veldran-headless commands.
//
// VELDRAN_MONKEY_KEYS sets the keys per seed for a longer run (the default keeps the whole
// set of seeds at 200,000 keys), and VELDRAN_MONKEY_SEEDS moves the seeds on by that much
// for other sequences: VELDRAN_MONKEY_SEEDS=1000 runs seeds 1001 to 1008.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/monkey/monkey_run.h"
#include "tests/support/test_names.h"

namespace {

constexpr long DefaultKeysPerSeed = 25000;

long FromEnvironment(const char* name, long otherwise) {
  const char* text = std::getenv(name);
  if (text == nullptr) return otherwise;
  const long value = std::strtol(text, nullptr, 10);
  return value > 0 ? value : otherwise;
}

class RandomKeys : public testing::TestWithParam<uint32_t> {};

TEST_P(RandomKeys, KeepTheProgramWorking) {
  const long count = FromEnvironment("VELDRAN_MONKEY_KEYS", DefaultKeysPerSeed);
  const uint32_t seed =
      GetParam() + static_cast<uint32_t>(FromEnvironment("VELDRAN_MONKEY_SEEDS", 0));
  const MonkeyResult run = RunRandomKeys(seed, count);
  if (run.failure) {
    const std::vector<std::string> shrunk = ShrinkFailure(run);
    ADD_FAILURE() << "seed " << seed << ": " << DescribeFailure(run, shrunk);
    return;
  }
  EXPECT_EQ(static_cast<long>(run.keys.size()), count) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomKeys, testing::Range(1u, 9u),
                         NamedBy([](uint32_t seed) { return "seed " + std::to_string(seed); }));

}  // namespace
