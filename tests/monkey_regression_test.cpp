// SPDX-License-Identifier: GPL-2.0-or-later
// Key sequences the random-key test once failed on, shrunk, each replayed through the
// whole program with the same checks after every key. Some show values that a page may
// show outside their limits, which the checks must take; the others show faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/monkey/monkey_run.h"

namespace {

struct FoundSequence {
  const char* name;
  std::vector<std::string> keys;
};

const std::vector<FoundSequence> FoundSequences = {
    // The helical page's gain mode: 11 dBi takes about 4.83 turns, below the turns' limit.
    {"helix turns from the lowest gain",
     {"6", "Down", "Down", "Down", "Home", "type:11.00", "Enter"}},
    // The dish sets its V X step to 25 mm per metre of diameter: 0.6 mm for the smallest
    // dish at 50 GHz, below the step's limit of 1 mm.
    {"V X step of the smallest dish", {"1", "Space", "type:50.0", "Down", "type:.024", "Enter"}},
    // A negative lower limit: -273 degrees is the C1 temperature's lowest.
    {"C1 temperature at its lowest", {"9", "Up", "Up", "type:-273.", "Enter"}},
    // The waveguide check puts the pyramidal frequency beyond its limits: 220 / 4 mm is
    // 55 GHz, 110 / 170 mm 0.647 GHz.
    {"pyramidal frequency from the narrowest width",
     {"4", "Down", "Down", "Home", "type:4.000", "Enter"}},
    {"pyramidal frequency from the highest height",
     {"4", "Up", "Home", "type:170", "Del", "Del", "Del", "Enter"}},
    {"pyramidal frequency below its limit from a width",
     {"4", "Up", "type:27", "Up", "Right", "-", "Backspace", "Down"}},
    // At 55 GHz the waveguide menu offers WR 15, 3.7592 x 1.8796 mm, below both limits.
    {"WR 15 chosen from the waveguide menu", {"4", "Up", "Home", "type:2.000", "Enter", "W", "B"}},
};

// The dish derives its F/D ratio from a typed depth or focal distance and never holds it to
// the ratio's limits.
const std::vector<FoundSequence> DishRatioSequences = {
    // Alt+F5 with an edit pending accepts the typed depth or focal distance against the
    // limits shown for the old diameter; the F/D ratio derived from it left its limits
    // (2.499 and 11.67).
    {"dish depth typed before Alt+F5",
     {"Enter", "Ins", "Down", "Ins", "5", "Up", "Up", "Alt+F2", "Down", "Down", "1", "Up", "Up",
      "Up", "End", "3", "Alt+F5"}},
    {"dish focal distance typed before Alt+F5",
     {"1", "Alt+F2", "Down", "7", "Down", "6", "Alt+F5"}},
    // A depth equal to its shown lower limit (D / 16 rounded down) gives an F/D above 1.0:
    // 0.37 / (16 x 0.023) = 1.005.
    {"dish depth at its rounded lower limit",
     {"1", "6", "Down", "8", "Down", "8", "Up", ",", "3", "7", "Down", "Up", "Up", "Up", "Up",
      "Backspace", "Down"}},
    // The same at 50 GHz, where a small dish's rounded limits are coarser: F/D 1.008 from a
    // depth, 0.249 from a focal distance.
    {"small dish depth at its rounded limit",
     {"1", "Space", "type:50.0", "Up", "Up", "Up", "type:1.0", "Enter", "Esc", "1", "Down",
      "type:.0258", "Down", "Space", "Down"}},
    {"small dish focal distance at its rounded limit",
     {"1",     "Ins",       "Esc",   "3",   "Ins",        "Up",   "Up",       "Up",
      "Space", "type:50.0", "Enter", "Esc", "1",          "Down", "type:.04", "Enter",
      "Esc",   "type:107",  "Up",    "Up",  "type:0.043", "Enter"}},
};

void ExpectEveryCheckPassed(const std::vector<FoundSequence>& sequences) {
  for (const FoundSequence& s : sequences) {
    std::vector<std::string> keys;
    for (const std::string& k : s.keys) {
      if (k.rfind("type:", 0) == 0) {
        for (char c : k.substr(5)) keys.push_back(std::string(1, c));
      } else {
        keys.push_back(k);
      }
    }
    const MonkeyResult run = ReplayKeys(keys);
    EXPECT_FALSE(run.failure) << s.name << ": " << DescribeFailure(run, run.keys);
    EXPECT_EQ(run.keys, keys) << s.name;
  }
}

TEST(MonkeyRegression, ValuesThePagesDeriveBeyondTheirLimitsPassTheChecks) {
  ExpectEveryCheckPassed(FoundSequences);
}

TEST(MonkeyRegression, TheDishRatioStaysWithinItsLimits) {
  ExpectEveryCheckPassed(DishRatioSequences);
}

}  // namespace
