// Key sequences the random-key test once failed on, shrunk, each replayed through the
// whole program with the same checks after every key. Some show values that a page may
// show outside their limits, which the checks must take; the others were faults.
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
    {"helix turns from the lowest gain", {"6", "Down", "Down", "Down", "Home", "type:11.00", "Enter"}},
    // The waveguide check puts the pyramidal frequency beyond its limits: 220 / 4 mm is
    // 55 GHz, 110 / 170 mm 0.647 GHz.
    {"pyramidal frequency from the narrowest width",
     {"4", "Down", "Down", "Home", "type:4.000", "Enter"}},
    {"pyramidal frequency from the highest height",
     {"4", "Up", "Home", "type:170", "Del", "Del", "Del", "Enter"}},
    {"pyramidal frequency below its limit from a width", {"4", "Up", "type:27", "Up", "Right", "-", "Backspace", "Down"}},
    // At 55 GHz the waveguide menu offers WR 15, 3.7592 x 1.8796 mm, below both limits.
    {"WR 15 chosen from the waveguide menu",
     {"4", "Up", "Home", "type:2.000", "Enter", "W", "B"}},
    // Alt+F5 with an edit pending accepts the typed depth or focal distance against the
    // limits shown for the old diameter; the F/D ratio derived from it left its limits
    // (2.499 and 11.67).
    {"dish depth typed before Alt+F5",
     {"Enter", "Ins", "Down", "Ins", "5", "Up", "Up", "Alt+F2", "Down", "Down", "1", "Up", "Up",
      "Up", "End", "3", "Alt+F5"}},
    {"dish focal distance typed before Alt+F5", {"1", "Alt+F2", "Down", "7", "Down", "6", "Alt+F5"}},
    // A depth equal to its shown lower limit (D / 16 rounded down) gives an F/D above 1.0:
    // 0.37 / (16 x 0.023) = 1.005.
    {"dish depth at its rounded lower limit",
     {"1", "6", "Down", "8", "Down", "8", "Up", ",", "3", "7", "Down", "Up", "Up", "Up", "Up",
      "Backspace", "Down"}},
};

TEST(MonkeyRegression, FoundSequencesPassEveryCheck) {
  for (const FoundSequence& s : FoundSequences) {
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

}  // namespace
