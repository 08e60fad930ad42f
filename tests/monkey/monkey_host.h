// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC's host for the random-key test: a virtual clock, one key each time the
// program waits for one, and the checks of every key before the next is given. What it
// sends and finds is written as lines to a file descriptor (the parent's pipe):
//   K <token>                  a key sent
//   F <check>\t<where>\t<detail>   a failure; S <row> lines with the screen follow
#pragma once
#include <functional>
#include <string>
#include <vector>

// What the choice of the next keys may know: whether the main menu is shown, and the
// limits shown for the selected field of a page as their six characters (empty when none
// are shown).
struct MonkeyScreen {
  bool onMainMenu = false;
  std::string lowLimit, highLimit;
};
// The next keys' tokens: one key, or a few that belong together.
using MonkeyKeySource = std::function<std::vector<std::string>(const MonkeyScreen& screen)>;

// Runs the program in directory with count keys from next, restarting it after Alt+X,
// and reports to fd. Returns when the keys are used up or a check failed.
void RunMonkeySession(const std::string& directory, const MonkeyKeySource& next, long count,
                      int fd);

// The free space the test's drive reports, in KiB, and the start of its clock.
inline constexpr long long MonkeyFreeKiB = 1 << 20;
inline constexpr const char* MonkeyClock = "2011-07-07T12:00:00";
