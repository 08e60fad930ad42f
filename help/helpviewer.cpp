// SPDX-License-Identifier: GPL-2.0-or-later
#include "help/helpviewer.h"

#include "calc/colours.h"
#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calculators/calculator.h"
#include "help/helpdoc.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"

// Shows a 28-line window on the assembled help text and moves it by keys until some other key
// closes it. Each pass draws the page and the file status, waits for a key, then saves, moves or
// leaves. The top line keeps its value between openings. AssembleHelp must have run first, since
// the page is read straight from HelpLines.
int16_t HelpTopLine = 0;

namespace {

bool IsHeadingLine(int line) {
  for (int heading : HeadingLines) {
    if (heading == line) return true;
  }
  return false;
}

void ShowHelpPage() {
  for (int row = 0; row < 28; ++row) {
    const int line = HelpTopLine + row;
    if (line == 0 || IsHeadingLine(line)) {
      TextColour = line == 0 ? LightGreen : Orange;
      WriteText(1, static_cast<uint8_t>(row), HelpLines[line]);
    } else {
      DrawText(1, static_cast<int16_t>(row), HelpLines[line]);
    }
  }
}

// The new top line for a paging key; false for a key that closes the viewer.
bool MoveHelpTopLine(uint8_t key) {
  if (key == ' ') {
    HelpTopLine = static_cast<int16_t>(HelpTopLine + 27);
    // Only a page already at the end wraps: 335 + 27 = 362 goes to 0, while 320 + 27 = 347 is left
    // for the caller to pull back to 335.
    if (HelpTopLine == HelpLastTopLine + 27) HelpTopLine = 0;  // Space at the end: the start
    return true;
  }
  if (!IsExtendedKey(key)) return false;
  switch (LastScan) {
    case ScanUp: HelpTopLine = static_cast<int16_t>(HelpTopLine - 1); return true;
    case ScanDown: HelpTopLine = static_cast<int16_t>(HelpTopLine + 1); return true;
    case ScanPageUp: HelpTopLine = static_cast<int16_t>(HelpTopLine - 27); return true;
    case ScanPageDown: HelpTopLine = static_cast<int16_t>(HelpTopLine + 27); return true;
    case ScanHome: HelpTopLine = 0; return true;
    case ScanEnd: HelpTopLine = HelpLastTopLine; return true;
    default: return false;
  }
}

}  // namespace

void RunHelpViewer(const HelpFileActions& files) {
  if (FieldEdited) Recalculate();
  SetColours(0, 3);
  DrawText(12, 29, "Use Page Up/Down, Home/End \x18\x19 or Space Bar, other key to exit");
  for (;;) {
    ShowHelpPage();
    files.showFileStatus(28);
    WaitForKey(0, 30);
    const uint8_t key = ReadKey();
    if (key == 'S' || key == 'W') {
      files.saveDocument();
    } else if (!MoveHelpTopLine(key)) {
      break;
    }
    // A move may overshoot either end; limiting it before the next draw keeps all 28 rows within
    // the document's 363 lines.
    if (HelpTopLine > HelpLastTopLine) HelpTopLine = HelpLastTopLine;
    if (HelpTopLine < 0) HelpTopLine = 0;
  }
  FirstDraw = true;
  LimitsShownRow = 0;
}

void ResetHelpViewer() { HelpTopLine = 0; }
