// SPDX-License-Identifier: GPL-2.0-or-later
// A fresh start in the same process: after a run that leaves every subsystem changed,
// ResetProgram gives back the state of a process that has run nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/waveguides.h"
#include "files/export.h"
#include "help/helpviewer.h"
#include "screen/keyboard.h"
#include "screen/keywait.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "tests/support/headless_run.h"

namespace {

using State = std::vector<std::pair<std::string, std::string>>;

// Values are compared as the stream prints them, so a double counts to six significant digits and
// a smaller change goes unnoticed. A byte type would print as a character, so callers cast such
// values to int first.
template <typename T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Overload resolution prefers this form for arrays. Without it an array of numbers would decay to
// a pointer and print its address, which is the same before and after a run, so the comparison
// could not fail. The blank after each element keeps {1, 23} apart from {12, 3}.
template <typename T, size_t N>
std::string Text(const T (&values)[N]) {
  std::ostringstream out;
  for (const T& v : values) out << v << ' ';
  return out.str();
}

// Every calculator's published results.
std::string PublishedResults() {
  std::string text;
  for (int16_t calc = FirstCalculator; calc <= LastCalculator; ++calc) {
    // The range may hold numbers that are no calculator; they are passed over before CalculatorOf
    // is asked for them.
    if (!IsCalculator(calc)) continue;
    for (const NamedResult& r : CalculatorOf(calc).results())
      text += r.name + "=" + Text(r.value) + " ";
  }
  return text;
}

// Every subsystem's state, by name.
State ProgramState() {
  // Of the waveguide table only the user guide's two band limits go into the state.
  const WaveguideEntry& user = WaveguideTable[UserWaveguide];
  // The order of the entries is fixed, because the test pairs two snapshots by index and uses the
  // name only for its message. Brackets around the text values make empty strings and blanks
  // visible in a failure. The font table is reduced to 1 when all its bytes are zero and 0
  // otherwise, so its contents don't show.
  return {
      {"ParamValue", Text(ParamValue)},
      {"ParamMin", Text(ParamMin)},
      {"ParamMax", Text(ParamMax)},
      {"CurrentCalc", Text(CurrentCalc)},
      {"WavelengthM", Text(WavelengthM) + " " + Text(WavelengthMm) + " " + Text(DishTooSmall)},
      {"page", Text(FirstDraw) + Text(W2imuScaled) + Text(WaveguideMenuShown) +
                   Text(FrequencyOnlyInput) + " " + Text(CurrentRow) + " " + Text(FirstFieldRow) +
                   " " + Text(PromptRow) + " " + Text(LimitColumn) + " " + Text(VeeAngleChoice) +
                   " " + Text(LengthChoice)},
      {"field editor", Text(FieldEdited) + Text(BeepOn) + " " + Text(CursorColumn) + " " +
                           Text(LimitLow) + " " + Text(LimitHigh) + " " + Text(LimitsShownRow) +
                           " " + Text(ValCode)},
      {"key wait", Text(CursorShown) + Text(InsertMode) + " " + Text(LastTick)},
      {"keyboard", Text(static_cast<int>(LastScan))},
      {"palette", Text(BackgroundStep) + " " + Text(ForegroundStep) + " " +
                      Text(static_cast<int>(BackgroundRegister)) + " " +
                      Text(static_cast<int>(ForegroundRegister))},
      {"text", Text(static_cast<int>(TextColour)) + " [" + WriteBuffer + "] [" + ScreenText + "] " +
                   Text(std::memcmp(FontTable, std::vector<uint8_t>(sizeof FontTable).data(),
                                    sizeof FontTable) == 0)},
      {"format", Text(FieldText)},
      {"menu", Text(MenuChoice)},
      {"files", FileName + " " + Text(static_cast<int>(FileStatus)) + Text(FileStatusPending) +
                    Text(FileStatusShown)},
      {"help viewer", Text(HelpTopLine)},
      {"waveguides", Text(CurrentWaveguide) + " " + Text(user.BandLow) + " " + Text(user.BandHigh)},
      {"results", PublishedResults()},
      {"start-up",
       Text(static_cast<int>(EntryVideoMode)) + " " + Text(static_cast<int>(ExitFontCode)) + " " +
           Text(static_cast<int>(DisplayCode)) + " " + Text(static_cast<int>(DosMajor)) + "." +
           Text(static_cast<int>(DosMinor)) + " [" + DosVersionText + "] " + Text(HaltReason) +
           Text(FaultHasLocation) + " " + Text(FaultSegment) + ":" + Text(FaultOffset)},
  };
}

TEST(FreshStart, ResetProgramForgetsEverySubsystemsRun) {
  // The reference snapshot follows a reset as well, so the test doesn't rely on being the first to
  // run in its process.
  ResetProgram();
  const State fresh = ProgramState();

  // The W2IMU horn from its formulas, the pyramidal horn on a user guide, the helix, a
  // beep turned off, colours stepped, insert mode, a saved configuration, help scrolled,
  // the offset dish, and an edit left half typed.
  RunHeadless({"2",   "S", "Esc", "4",    "Down",   "Down",  "type:30", "Enter",  "Esc", "6",
               "Esc", "8", "F7",  "F8",   "Esc",    "F9",    "F11",     "Alt+F2", "F1",  "PgDn",
               "Esc", "1", "F6",  "Down", "type:8", "Enter", "F6",      "B",      "Ins", "type:5"});
  // One differing entry is enough here. If the keys stopped having an effect, the comparison below
  // would pass without testing anything, so the test ends at this point instead.
  ASSERT_NE(ProgramState(), fresh) << "the run should leave the program changed";

  ResetProgram();
  const State reset = ProgramState();
  // Guards the loop below, which indexes both snapshots by the size of the first.
  ASSERT_EQ(reset.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    // EXPECT lets the loop go on after a mismatch, so one run names each subsystem that kept
    // something.
    EXPECT_EQ(reset[i].second, fresh[i].second) << fresh[i].first << " survives the reset";
  }
}

}  // namespace
