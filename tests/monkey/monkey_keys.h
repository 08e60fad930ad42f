// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of the random-key test: every key the program acts on, weighted towards the
// ones that edit fields and move between pages, and a few that every screen ignores.
// Keys are kept as tokens of veldran-headless, so a failing sequence can be replayed there.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/monkey/monkey_host.h"

class MonkeyKeyChooser {
 public:
  explicit MonkeyKeyChooser(uint32_t seed);
  // The next key's token, or now and then, where limits are shown, the keys that type one
  // of them (or a number next to it) over the field and press Enter: random digits seldom
  // land on a field's edges. On the main menu a digit opens a page more often than
  // the other keys would.
  std::vector<std::string> Next(const MonkeyScreen& screen);

 private:
  std::mt19937 random_;
  std::discrete_distribution<int> pick_;
};
