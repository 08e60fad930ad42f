// SPDX-License-Identifier: GPL-2.0-or-later
// A calculator page's key loop: the field editor's keys, the page's own keys and the
// global keys.
#include "shell/calculatorpage.h"

#include <string>

#include "calc/colours.h"
#include "calc/fieldedit.h"
#include "calc/fieldkeys.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "files/export.h"
#include "patterns/pattern_screen.h"
#include "patterns/receive_screen.h"
#include "patterns/screen_notice.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"
#include "shell/globalkeys.h"
#include "shell/mainmenu.h"
#include "shell/page_snapshot.h"

namespace {

void SavePageFile() {
  const Calculator& calc = CurrentCalculator();
  if (calc.fileKind == FileKind::None) return;
  if (FieldEdited) Recalculate();
  SaveDataFile(calc.fileKind);
}

// The receiving station's screen of the noise-figure page, which has no antenna; the page is
// drawn anew when it returns.
void ShowReceiveSystem() {
  if (FieldEdited) Recalculate();
  const uint8_t ending = RunReceiveSystemScreen();
  FirstDraw = true;
  LimitsShownRow = 0;
  // The screen ends only with Esc, F4 (0) or Alt+X, which is a global key.
  if (ending != 0) (void)ActOnGlobalKey(ending);
}

// The pattern screen of a page with an antenna; the page is drawn anew when it returns.
void ShowPattern() {
  if (CurrentCalc == NoiseFigureCalculator) {
    ShowReceiveSystem();
    return;
  }
  if (!CurrentPageHasAntenna()) return;
  if (FieldEdited) Recalculate();
  PatternReport report;
  std::string message;
  if (CurrentPattern(&report, &message) != PatternStatus::Made) {
    ShowNoticeUntilKey(message, "Press a key to go back to the page");
    return;
  }
  const uint8_t ending = RunPatternScreen(report);
  FirstDraw = true;
  LimitsShownRow = 0;
  // The screen ends only with Esc, F4 (0) or Alt+X, which is a global key.
  if (ending != 0) (void)ActOnGlobalKey(ending);
}

void ActOnExtendedKey(uint8_t scan) {
  if (ActOnGlobalKey(scan)) return;
  switch (scan) {
    case ScanF3: SavePageFile(); break;
    case ScanF4: ShowPattern(); break;
    default: {
      if (ActOnFieldKey(0, scan, Recalculate)) break;
      const Calculator& calc = CurrentCalculator();
      if (calc.actOnKey != nullptr) calc.actOnKey(0, scan);
      break;
    }
  }
}

void ActOnKey(uint8_t ch) {
  if (IsExtendedKey(ch)) {
    ActOnExtendedKey(LastScan);
    return;
  }
  if (ActOnFieldKey(ch, 0, Recalculate)) return;
  if (ch == 'B') {
    BeepOn = !BeepOn;
    return;
  }
  const Calculator& calc = CurrentCalculator();
  if (calc.actOnKey != nullptr) calc.actOnKey(ch, 0);
}

}  // namespace

void DrawWholePage() {
  SetColours(0, 3);
  const Calculator& calc = CurrentCalculator();
  DrawBigText(calc.titleColumn, calc.titleRow, calc.title);
  Recalculate();
  FirstDraw = false;
}

void RunCalculatorPage() {
  for (;;) {
    if (FirstDraw) DrawWholePage();
    DrawText(1, 0, BeepOn ? "#" : " ");
    TextColour = BoxXorLightRed;
    if (LimitsShownRow != CurrentRow) ShowFieldLimits();
    ShowFileStatus(static_cast<uint8_t>(PromptRow));
    WaitForKey(static_cast<uint8_t>(CursorColumn), static_cast<uint8_t>(CurrentRow));
    const uint8_t ch = ReadKey();
    ShowFileStatus(static_cast<uint8_t>(PromptRow));
    ActOnKey(ch);
    if (ch != KeyEsc) continue;
    // Esc on a screen of another page goes back to that page, dropping a pending edit as
    // leaving a page for the menu does.
    const CalculatorId back = CurrentCalculator().returnsTo;
    if (back == CalculatorId{}) return;
    FieldEdited = false;
    OpenPage(back);
  }
}
