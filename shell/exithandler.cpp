// SPDX-License-Identifier: GPL-2.0-or-later
// The termination handler: every ending of the program passes through it once.
#include <string>

#include "calc/colours.h"
#include "pc/bios_video.h"
#include "pc/fault.h"
#include "screen/keyboard.h"
#include "screen/text.h"
#include "shell/startup.h"

// Turns the recorded ending into a report and gives the user's screen back. ExitHandler shows the
// report only for a non-zero HaltReason or a fault with a location; a normal end goes straight to
// RestoreEntryScreen. HaltReason and the fault address must be set before it runs, because the
// restore clears them as its last step.
const char* const ExitMessages[5] = {
    "",
    " VELDRAN.EXE has a virus! ",
    "  Needs DOS 4 or higher.  ",
    "Needs a VGA colour monitor",
    "The programme has crashed!",
};

bool FaultHasLocation = false;
uint16_t FaultSegment = 0, FaultOffset = 0;

namespace {

const char* FaultName(int code) {
  switch (code) {
    case FaultInvalidOperation: return "Invalid floating point operation";
    case FaultOverflow: return "Floating point overflow";
    case FaultDivideByZero: return "Divide by zero";
    default: return nullptr;
  }
}

std::string FormatWord(uint16_t value) { return FormatPadded3(static_cast<int16_t>(value), ' '); }

void ShowReport() {
  int code = HaltReason;
  if (const char* name = FaultName(code)) WriteText(39, 10, name);
  // A code above 3 has no message of its own: it is shown as a number, then lowered to 4 so that
  // it stays inside the five ExitMessages. A code of 50 prints 50 and picks the last text.
  if (code > HaltNoColourVga) {
    WriteText(29, 10, "Error");
    WriteText(35, 10, FormatPadded3(static_cast<int16_t>(code), ' '));
    WriteText(27, 8, "Error Address =      :");
    WriteText(43, 8, FormatWord(FaultSegment));
    WriteText(49, 8, FormatWord(FaultOffset));
    code = HaltCrashed;
  } else if (code == HaltDosTooOld || code == HaltNoColourVga) {
    WriteText(30, 8, "Programme can't run");
  }
  HaltReason = code;
  WriteText(26, 6, ExitMessages[code]);
  WriteText(34, 14, "Press a key");
  (void)ReadKey();  // any key goes on
}

}  // namespace

void ExitHandler() {
  // The page layout; the clock leaves TextColour at 15 for every line of the report.
  SetColours(0, 3);
  if (FaultHasLocation || HaltReason != 0) ShowReport();
  RestoreEntryScreen();
}

void RestoreEntryScreen() {
  BiosSelectPage(0);
  BiosSetVideoMode(EntryVideoMode);
  // Setting a video mode loads the BIOS's default font, so the user's font has to follow it.
  BiosLoadRomFont(ExitFontCode);
  FaultHasLocation = false;
  FaultSegment = 0;
  FaultOffset = 0;
  HaltReason = 0;
}
