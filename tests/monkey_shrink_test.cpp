// SPDX-License-Identifier: GPL-2.0-or-later
// The shrinking of a failing key sequence and the replay commands it is reported in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/monkey/monkey_run.h"

namespace {

using Keys = std::vector<std::string>;

// Whether the keys hold needles in this order, not necessarily next to each other.
bool InOrder(const Keys& keys, const Keys& needles) {
  size_t found = 0;
  for (const std::string& k : keys) {
    // Taking the earliest match for each needle is enough, and each key serves one needle at most:
    // {"1", "1"} needs two 1 keys.
    if (found < needles.size() && k == needles[found]) ++found;
  }
  return found == needles.size();
}

TEST(MonkeyShrink, LeavesOnlyTheKeysTheFailureNeeds) {
  struct Case {
    const char* name;
    Keys keys;
    Keys needles;  // the failure: these keys in this order
  };
  Keys many;
  for (int i = 0; i < 500; ++i) many.push_back(std::to_string(i % 10));
  // F3 lies 363 keys from the end, so the tails tried (1 to 256) all miss it and the chunk removal
  // has to do the whole reduction.
  many[137] = "F3";
  many[401] = "Esc";
  const std::vector<Case> cases = {
      {"one key among many", many, {"F3"}},
      {"two keys far apart", many, {"F3", "Esc"}},
      {"a repeated key", {"1", "1", "2", "1", "3"}, {"1", "1"}},
      {"the whole sequence", {"Up", "Down"}, {"Up", "Down"}},
      {"the last key", {"1", "2", "3", "Enter"}, {"Enter"}},
  };
  for (const Case& c : cases) {
    int tries = 0;
    const Keys shrunk = ShrinkKeys(c.keys, [&](const Keys& k) {
      ++tries;
      return InOrder(k, c.needles);
    });
    EXPECT_EQ(shrunk, c.needles) << c.name;
    // The bound is well under the 500 keys of the long cases, so dropping keys one at a time would
    // exceed it.
    EXPECT_LT(tries, 200) << c.name;
  }
}

TEST(MonkeyShrink, StopsAfterItsTriesWithTheShortestFailingSequence) {
  const Keys keys = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // The three tries go to the tails {8}, {7, 8} and {5, 6, 7, 8}. The third holds the 5 and is
  // kept, and no try is left to remove 6, 7 and 8.
  const Keys shrunk = ShrinkKeys(
      keys, [](const Keys& k) { return InOrder(k, {"5"}); }, 3);
  EXPECT_EQ(shrunk, (Keys{"5", "6", "7", "8"}));
}

TEST(MonkeyReplay, CommandsTypeRunsOfCharactersAndStartAgainAfterAltX) {
  const std::string commands =
      ReplayCommands({"6", "Down", "1", "1", ".", "5", "Enter", "Alt+X", "-", "Esc"});
  // The clock and free space are spelled out, 1048576 being 1 << 20, so a change to either
  // constant shows up here.
  const std::string head =
      std::string(VELDRAN_HEADLESS_BIN) + " --dir . --clock 2011-07-07T12:00:00 --free-kb 1048576";
  EXPECT_EQ(commands, "cd \"$(mktemp -d)\"\n" + head + " 6 Down type:11.5 Enter Alt+X\n" + head +
                          " - Esc dump:failed\n");
}

}  // namespace
