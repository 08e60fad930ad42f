// SPDX-License-Identifier: GPL-2.0-or-later
// The checks the random-key test makes after every key: each page as the program draws it
// passes them, and each kind of fault planted on a page is named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/page.h"
#include "calc/params.h"
#include "pc/vga.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/startup.h"
#include "tests/discfault_run.h"
#include "tests/monkey/monkey_checks.h"
#include "tests/support/headless_run.h"

namespace {

// The program stopped while it waits for the key after these, the cursor hidden.
void StopAfter(const std::vector<std::string>& keys) {
  std::vector<DiscKey> given;
  for (const std::string& k : keys) given.push_back({k, std::nullopt});
  const DiscRun run = RunWithDiscFaults(DiscSetup{MakeTempDir(), 1 << 20, std::nullopt}, given);
  ASSERT_FALSE(run.failure) << run.failure->check << " (" << run.failure->where << ") "
                            << run.failure->detail;
}

TEST(MonkeyChecks, EveryScreenAsDrawnPasses) {
  const std::vector<std::vector<std::string>> screens = {{},
                                                         {"F1"},
                                                         {"1"},
                                                         {"2"},
                                                         {"2", "S"},
                                                         {"3"},
                                                         {"4"},
                                                         {"4", "W", "Esc"},
                                                         {"5"},
                                                         {"6"},
                                                         {"7"},
                                                         {"8"},
                                                         {"8", "F7", "F8"},
                                                         {"9"},
                                                         {"9", "F1"},
                                                         {"6", "Alt+F2"},
                                                         {"6", "Down", "5"}};
  for (const auto& keys : screens) {
    StopAfter(keys);
    const std::optional<MonkeyFailure> failure = CheckProgram();
    EXPECT_FALSE(failure) << ::testing::PrintToString(keys) << ": " << failure->check << " ("
                          << failure->where << ") " << failure->detail;
  }
}

TEST(MonkeyChecks, PlantedFaultsAreNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::function<void()> plant;
    const char* check;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"a result shown as NAN", {"6"}, [] { DrawText(26, 18, "   NAN"); },
       "nan or inf among the values"},
      {"a limit shown as INF", {"9"}, [] { DrawText(57, PromptRow, "   INF"); },
       "nan or inf among the values"},
      {"a pixel across a value", {"3"}, [] { VgaSetPixel(70 * 8 + 3, 17 * 16 + 8, 15); },
       "unreadable cell among the values"},
      {"turns above their limit", {"6"}, [] { DrawText(68, 24, " 99.00"); },
       "input value outside its limits"},
      {"a frequency below its limit", {"7"}, [] { DrawText(68, 20, " 0.050"); },
       "input value outside its limits"},
      {"a field that reads no number", {"1"}, [] { DrawText(68, 22, "1.2.3 "); },
       "input value is no number"},
      {"a stored value not finite", {"2"}, [] { ParamValue[MeshWireParam] = std::nanf(""); },
       "stored value not finite"},
      {"a colour step out of range", {}, [] { ForegroundStep = 16; }, "setting out of its range"},
      {"a selected row off the page", {"6"}, [] { CurrentRow = 22; }, "selected row out of range"},
      {"the crash report", {"6"}, [] { HaltReason = 4; }, "fault report"},
  };
  // clang-format on
  for (const Case& c : cases) {
    StopAfter(c.keys);
    c.plant();
    const std::optional<MonkeyFailure> failure = CheckProgram();
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->check, c.check)
        << c.name << ": " << failure->where << " " << failure->detail;
    ResetStartUp();
  }
}

// A page may show a value beyond its field's limits where the page derives it; the check
// takes it there, but not the same value typed where nothing derives it.
TEST(MonkeyChecks, DerivedValuesBeyondTheirLimitsPassOnlyWhereAPageDerivesThem) {
  StopAfter({"6"});
  DrawText(68, 24, " 4.833");  // helix turns from the gain mode
  EXPECT_FALSE(CheckProgram());
  DrawText(68, 24, " 4.500");
  EXPECT_TRUE(CheckProgram());
  StopAfter({"6"});
  DrawText(68, 25, " 0.001");  // the conductor diameter has no such excuse
  EXPECT_TRUE(CheckProgram());
}

// Without the limits (values a hand-edited file brought in) the inputs are only read.
TEST(MonkeyChecks, WithoutLimitsValuesAreOnlyRead) {
  StopAfter({"6"});
  DrawText(68, 25, " 0.001");
  EXPECT_FALSE(CheckProgram(false));
  DrawText(68, 25, "  INF ");
  EXPECT_TRUE(CheckProgram(false));
}

}  // namespace
