// SPDX-License-Identifier: GPL-2.0-or-later
// A calculator page: its state and its key loop.
#include "calc/page.h"

#include <string>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/params.h"
#include "calculators/waveguides.h"
#include "files/config.h"
#include "files/export.h"
#include "help/helpviewer.h"
#include "screen/keyboard.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/screenframe.h"
#include "shell/startup.h"

bool FirstDraw = true;
bool W2imuScaled = true;
bool WaveguideMenuShown = false;
bool FrequencyOnlyInput = false;
int16_t CurrentRow = 0;
int16_t FirstFieldRow = 0;
int16_t PromptRow = 0;
int16_t LimitColumn = 0;
int16_t VeeAngleChoice = 2;
int16_t LengthChoice = 0;

namespace {

constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEsc = 27;

enum Scan : uint8_t {
  ScanAltX = 0x2D,
  ScanF1 = 0x3B,
  ScanF3 = 0x3D,
  ScanF7 = 0x41,
  ScanF8 = 0x42,
  ScanF9 = 0x43,
  ScanF10 = 0x44,
  ScanHome = 0x47,
  ScanUp = 0x48,
  ScanLeft = 0x4B,
  ScanRight = 0x4D,
  ScanEnd = 0x4F,
  ScanDown = 0x50,
  ScanInsert = 0x52,
  ScanDelete = 0x53,
  ScanAltF2 = 0x69,
  ScanAltF5 = 0x6C,
  ScanF11 = 0x85,
  ScanF12 = 0x86,
};

bool EditsField(uint8_t ch) { return ch == ' ' || ch == '.' || ch == '-' || (ch >= '0' && ch <= '9'); }

void MoveField(bool up) {
  if (FieldEdited) Recalculate();
  if (FrequencyOnlyInput) return;
  TextColour = 0x9D;
  CursorColumn = 69;
  WriteText(68, static_cast<uint8_t>(CurrentRow), FieldText[CurrentRow]);
  CurrentRow = static_cast<int16_t>(CurrentRow + (up ? -1 : 1));
  if (CurrentRow < FirstFieldRow) CurrentRow = 26;
  if (CurrentRow > 26) CurrentRow = FirstFieldRow;
  DrawText(68, CurrentRow, FieldText[CurrentRow]);
}

void ActOnExtendedKey(uint8_t scan) {
  const int c = CurrentCalc;
  switch (scan) {
    case ScanAltF5:
      LoadConfig();
      if (FileStatus == 1) Recalculate();
      break;
    case ScanAltF2: SaveDataFile(9); break;
    case ScanAltX: Halt(0);
    case ScanF1: RunHelpViewer(); break;
    case ScanF3:
      if (c == 3) break;  // the mesh-leakage page has no design-data file
      if (FieldEdited) Recalculate();
      SaveDataFile(static_cast<uint8_t>(c <= 2 ? 1 : c - 2));
      break;
    case ScanF7:
      if (c != 8) break;
      VeeAngleChoice = static_cast<int16_t>(VeeAngleChoice + 1);
      if (VeeAngleChoice == 3) VeeAngleChoice = 0;
      ParamValue[1] = VeeAngleChoice;
      Recalculate();
      break;
    case ScanF8:
      if (c != 8) break;
      LengthChoice = static_cast<int16_t>((LengthChoice + 1) % 2);
      ParamValue[2] = LengthChoice;
      Recalculate();
      break;
    case ScanHome: FieldHome(); break;
    case ScanEnd: FieldEnd(); break;
    case ScanLeft: FieldLeft(); break;
    case ScanRight: FieldRight(); break;
    case ScanInsert: FieldInsert(); break;
    case ScanDelete: FieldDelete(); break;
    case ScanF9:
    case ScanF10:
    case ScanF11:
    case ScanF12: SetColours(scan, 0); break;
    case ScanUp: MoveField(true); break;
    case ScanDown: MoveField(false); break;
    default: break;
  }
}

void ActOnKey(uint8_t ch) {
  const int c = CurrentCalc;
  if (ch == 0 || ch == 0xE0) {
    ActOnExtendedKey(LastScan);
  } else if (EditsField(ch)) {
    TypeFieldCharacter(ch);
  } else if (ch == KeyEnter) {
    if (FieldEdited) Recalculate();
  } else if (ch == KeyBackspace) {
    FieldBackspace();
  } else if (ch == 'B') {
    BeepOn = !BeepOn;
  } else if (ch == 'W' && c == 4) {
    if (FieldEdited) AcceptField();
    if (!WaveguideMenuShown) WaveguideMenu();
    Recalculate();
  } else if (ch == 'S' && c == 2) {
    W2imuScaled = !W2imuScaled;
    Recalculate();
  }
}

}  // namespace

void DrawWholePage() {
  SetColours(0, 3);
  const int c = CurrentCalc;
  DrawBigText(CalcTitleColumn[c], (c == 1 || c == 8) ? 0 : 1, MenuTitles[MenuChoice]);
  Recalculate();
  FirstDraw = false;
}

void RunCalculatorPage() {
  for (;;) {
    if (FirstDraw) DrawWholePage();
    DrawText(1, 0, BeepOn ? "#" : " ");
    TextColour = 0x9C;
    if (LimitsShownRow != CurrentRow) ShowFieldLimits();
    ShowFileStatus(static_cast<uint8_t>(PromptRow));
    WaitForKey(static_cast<uint8_t>(CursorColumn), static_cast<uint8_t>(CurrentRow));
    const uint8_t ch = ReadKey();
    ShowFileStatus(static_cast<uint8_t>(PromptRow));
    ActOnKey(ch);
    if (ch == KeyEsc) return;
  }
}

void ResetPage() {
  FirstDraw = true;
  W2imuScaled = true;
  WaveguideMenuShown = false;
  FrequencyOnlyInput = false;
  CurrentRow = 0;
  FirstFieldRow = 0;
  PromptRow = 0;
  LimitColumn = 0;
  VeeAngleChoice = 2;
  LengthChoice = 0;
}
