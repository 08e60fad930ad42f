// SPDX-License-Identifier: GPL-2.0-or-later
// The random-key test's runs: the whole program from start-up, in a fresh directory of its
// own, with keys from a seeded chooser or from a list, checked after every key. Each run
// takes place in a child process, so that a crash or a hang is found like any other
// failure; Alt+X ends the program, which then starts again in the same directory.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/monkey/monkey_checks.h"

struct MonkeyResult {
  // The keys sent, as veldran-headless tokens; after a failure the last is the key after
  // which it was seen.
  std::vector<std::string> keys;
  std::optional<MonkeyFailure> failure;
  std::string screen;  // the screen at the failure
};

MonkeyResult RunRandomKeys(uint32_t seed, long count);
MonkeyResult ReplayKeys(const std::vector<std::string>& keys);

// Delta debugging: a sub-sequence of keys for which stillFails holds and from which no
// single key can be left out without losing the failure. At most maxTries calls of
// stillFails; when they run out, the shortest sequence found so far.
using KeysFail = std::function<bool(const std::vector<std::string>&)>;
std::vector<std::string> ShrinkKeys(std::vector<std::string> keys, const KeysFail& stillFails,
                                    int maxTries = 3000);
// The failing keys of a run shrunk to the shortest that fail the same check at the same place.
std::vector<std::string> ShrinkFailure(const MonkeyResult& run);

// veldran-headless command lines that replay the keys in an empty directory: one per run
// of the program, since Alt+X ends a run.
std::string ReplayCommands(const std::vector<std::string>& keys);
// A failure, its screen and the shrunk keys, for a test's message.
std::string DescribeFailure(const MonkeyResult& run, const std::vector<std::string>& shrunk);
