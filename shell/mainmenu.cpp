// SPDX-License-Identifier: GPL-2.0-or-later
// The main screen and its key loop. The loop never returns: the program ends through Halt.
#include "shell/mainmenu.h"

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "files/config.h"
#include "files/export.h"
#include "help/helpviewer.h"
#include "screen/keyboard.h"
#include "screen/text.h"
#include "shell/screenframe.h"
#include "shell/startup.h"

int16_t MenuChoice = 1;

const char* const MenuTitles[10] = {
    "",
    "Parabolic Dish Antenna Design",
    "W2IMU Feed Horn Design       ",
    "Dish Mesh Leakage Calculator ",
    "Optimum Gain Pyramidal Horn  ",
    "Optimum Gain Conical Horn    ",
    "Helical Antenna Design       ",
    "Discone Antenna Design       ",
    "Corner Reflector Antenna     ",
    "Hot-Cold Noise Figure Calc.  ",
};

namespace {

const char* const KeyHelpLine = "F1 Help/info   Alt+F2 Save..Alt+F5 Load .CFG   Alt+X Quit";
const char* const TermsNotice = "Free software: GNU GPL v2 or later, with NO WARRANTY";
const char* const OwnershipNotice = "VELDRAN V 1.2  -  Copyright (C) 2026 the VELDRAN developers";
const char* const MenuPrompt = "Select with \x18\x19 <Enter> or 1-9";

constexpr uint8_t MenuColumn = 26;
constexpr uint8_t ConfigFileKind = 9;

enum : uint8_t {
  ScanF1 = 0x3B,
  ScanF9 = 0x43,
  ScanF10 = 0x44,
  ScanF11 = 0x85,
  ScanF12 = 0x86,
  ScanUp = 0x48,
  ScanDown = 0x50,
  ScanAltF2 = 0x69,
  ScanAltF5 = 0x6C,
  ScanAltX = 0x2D,
};

void HighlightChoice() {
  TextColour = 0x9C;
  WriteText(MenuColumn, uint8_t(MenuChoice + 11), MenuTitles[MenuChoice]);
}

void DrawMainScreen() {
  SetColours(3, 0);
  TextColour = 0x8C;
  WriteText(11, 28, KeyHelpLine);
  TextColour = 0x8C;
  WriteText(14, 8, TermsNotice);
  TextColour = 0x87;
  WriteText(10, 6, OwnershipNotice);
  DrawBox();
  DrawBigText(5, 2, "VELDRAN V 1.2");
  CurrentCalc = 11;
  DrawBox();
  TextColour = 0x0E;
  WriteText(25, 22, MenuPrompt);
  for (int r = 12; r <= 20; ++r) {
    DrawText(24, int16_t(r), std::string(1, char('0' + r - 11)));
    DrawText(MenuColumn, int16_t(r), MenuTitles[r - 11]);
  }
  TextColour = 0x94;
  WriteText(32, 26, DosVersionText);
  FirstDraw = false;
  HighlightChoice();
}

void MoveChoice(int step) {
  DrawText(MenuColumn, int16_t(MenuChoice + 11), MenuTitles[MenuChoice]);
  MenuChoice = int16_t(MenuChoice + step);
  if (MenuChoice < 1) MenuChoice = 9;
  if (MenuChoice > 9) MenuChoice = 1;
  HighlightChoice();
}

void ActOnExtendedKey(uint8_t scan) {
  switch (scan) {
    case ScanUp: MoveChoice(-1); break;
    case ScanDown: MoveChoice(1); break;
    case ScanF1: RunHelpViewer(); break;
    case ScanAltF2: SaveDataFile(ConfigFileKind); break;
    case ScanAltF5: LoadConfig(); break;
    case ScanF9:
    case ScanF10:
    case ScanF11:
    case ScanF12: SetColours(scan, 0); break;
    case ScanAltX: Halt(0);
    default: break;
  }
}

void ActOnKey(uint8_t ch) {
  if (ch == 13) {
    CurrentCalc = MenuChoice;
  } else if (ch >= '1' && ch <= '9') {
    CurrentCalc = int16_t(ch - '0');
    MenuChoice = CurrentCalc;
  } else if (ch == 0 || ch == 0xE0) {
    ActOnExtendedKey(LastScan);
  }
}

void EnterCalculatorPage() {
  const int c = CurrentCalc;
  // The conical horn's first field is its waveguide diameter; the page opens on its frequency.
  CurrentRow = int16_t(CalcFirstRow[c] + (c == 5 ? 1 : 0));
  FirstFieldRow = CalcFirstRow[c];
  FirstDraw = true;
  LimitsShownRow = 0;
  CursorColumn = 69;
  RunCalculatorPage();
  FieldEdited = false;
  FirstDraw = true;
}

}  // namespace

void RunMainMenu() {
  for (;;) {
    CurrentCalc = 10;
    if (FirstDraw) {
      DrawMainScreen();
      continue;
    }
    ShowFileStatus(25);
    WaitForKey(70, 30);
    const uint8_t ch = ReadKey();
    ShowFileStatus(25);
    ActOnKey(ch);
    if (CurrentCalc >= 1 && CurrentCalc <= 9) EnterCalculatorPage();
  }
}

void ResetMainMenu() { MenuChoice = 1; }
