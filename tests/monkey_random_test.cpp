// Random keys through the whole program over fixed seeds: after every key no fault report,
// no nan, inf or unreadable cell among the values, every input inside the limits shown for
// it, settings in their ranges, no temporary file. A failure names the seed and the
// shortest key sequence that shows it, as veldran-headless commands.
//
// VELDRAN_MONKEY_KEYS sets the keys per seed for a longer run (the default keeps the whole
// set of seeds at 200,000 keys).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/monkey/monkey_run.h"

namespace {

constexpr long DefaultKeysPerSeed = 25000;

long KeysPerSeed() {
  const char* text = std::getenv("VELDRAN_MONKEY_KEYS");
  if (text == nullptr) return DefaultKeysPerSeed;
  const long keys = std::strtol(text, nullptr, 10);
  return keys > 0 ? keys : DefaultKeysPerSeed;
}

class RandomKeys : public testing::TestWithParam<uint32_t> {};

TEST_P(RandomKeys, KeepTheProgramWorking) {
  const long count = KeysPerSeed();
  const MonkeyResult run = RunRandomKeys(GetParam(), count);
  if (run.failure) {
    const std::vector<std::string> shrunk = ShrinkFailure(run);
    ADD_FAILURE() << "seed " << GetParam() << ": " << DescribeFailure(run, shrunk);
    return;
  }
  EXPECT_EQ(static_cast<long>(run.keys.size()), count) << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomKeys, testing::Range(1u, 9u));

}  // namespace
