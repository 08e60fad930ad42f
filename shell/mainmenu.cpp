// SPDX-License-Identifier: GPL-2.0-or-later
// The main screen and its key loop. The loop never returns: the program ends through Halt.
#include "shell/mainmenu.h"

#include <string>

#include "calc/colours.h"
#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "files/export.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"
#include "shell/calculatorpage.h"
#include "shell/globalkeys.h"
#include "shell/startup.h"

// Draws the menu once, then turns each key into a move of the highlight, a global action or a
// chosen calculator. A choice travels through CurrentCalc: ActOnKey sets it, and RunMainMenu opens
// the page when it holds a calculator. MenuChoice is only the highlighted line and outlives the
// visit to a page. FirstDraw asks for a full redraw, which DrawMainScreen answers and clears.
int16_t MenuChoice = 1;
const BoxPlace MainTitleBox = {10, 2, 69, 4};
const BoxPlace MainMenuBox = {22, 12, 56, 23};
namespace {

const char* const KeyHelpLine = "F1 Help/info   Alt+F2 Save..Alt+F5 Load .CFG   Alt+X Quit";
const char* const TermsNotice = "Free software: GNU GPL v2 or later, with NO WARRANTY";
const char* const OwnershipNotice = "VELDRAN V 1.2  -  Copyright (C) 2026 the VELDRAN developers";
const char* const MenuPrompt = "Select with \x18\x19 <Enter> or 1-9";

// Menu line n is on row n + MenuRowOffset.
constexpr int16_t MenuRowOffset = 11;
const char* MenuTitle(int16_t choice) { return CalculatorOf(choice).title; }

// Takes both row and title from MenuChoice, so the choice must be final before the call.
void HighlightChoice() {
  TextColour = BoxXorLightRed;
  WriteText(MenuColumn, static_cast<uint8_t>(MenuChoice + MenuRowOffset), MenuTitle(MenuChoice));
}

void DrawMainScreen() {
  SetColours(3, 0);
  TextColour = XorLightRed;
  WriteText(11, 28, KeyHelpLine);
  TextColour = XorLightRed;
  WriteText(14, 8, TermsNotice);
  TextColour = XorGrey;
  WriteText(10, 6, OwnershipNotice);
  DrawBox(MainTitleBox, BoxStyle::MainScreen);
  DrawBigText(5, 2, "VELDRAN V 1.2");
  DrawBox(MainMenuBox, BoxStyle::MainScreen);
  TextColour = Yellow;
  WriteText(25, 22, MenuPrompt);
  for (int16_t c = FirstCalculator; c <= LastMenuCalculator; ++c) {
    const int16_t row = static_cast<int16_t>(c + MenuRowOffset);
    // The line's number is a single digit made from '0' + c, which works for lines up to 9.
    DrawText(24, row, std::string(1, static_cast<char>('0' + c)));
    DrawText(MenuColumn, row, MenuTitle(c));
  }
  TextColour = XorOrange;
  WriteText(32, 26, DosVersionText);
  // Without this the loop in RunMainMenu would draw again and again and never reach the key wait.
  FirstDraw = false;
  HighlightChoice();
}

void MoveChoice(int step) {
  // The old line is redrawn plain while MenuChoice still names it; after the step its row would be
  // lost.
  DrawText(MenuColumn, static_cast<int16_t>(MenuChoice + MenuRowOffset), MenuTitle(MenuChoice));
  MenuChoice = static_cast<int16_t>(MenuChoice + step);
  // A step up from the first line wraps to the last, and the next test does the reverse.
  if (MenuChoice < FirstCalculator) MenuChoice = LastMenuCalculator;
  if (MenuChoice > LastMenuCalculator) MenuChoice = FirstCalculator;
  HighlightChoice();
}

void ActOnExtendedKey(uint8_t scan) {
  if (ActOnGlobalKey(scan)) return;
  if (scan == ScanUp) MoveChoice(-1);
  if (scan == ScanDown) MoveChoice(1);
}

void ActOnKey(uint8_t ch) {
  if (ch == KeyEnter) {
    CurrentCalc = MenuChoice;
  } else if (ch >= '0' + FirstCalculator && ch <= '0' + LastMenuCalculator) {
    CurrentCalc = static_cast<int16_t>(ch - '0');
    // The highlight follows a digit too, so it stands on that calculator when the user returns
    // from its page.
    MenuChoice = CurrentCalc;
  } else if (IsExtendedKey(ch)) {
    ActOnExtendedKey(LastScan);
  }
}

void EnterCalculatorPage() {
  OpenPage(CurrentCalc);
  RunCalculatorPage();
  FieldEdited = false;
  // The page has replaced the main screen, so the next pass must draw it whole.
  FirstDraw = true;
}

}  // namespace

void RunMainMenu() {
  for (;;) {
    SelectCalculator(MainScreen);
    if (FirstDraw) {
      DrawMainScreen();
      continue;
    }
    ShowFileStatus(25);
    WaitForKey(MenuWaitColumn, 30);
    const uint8_t ch = ReadKey();
    ShowFileStatus(25);
    ActOnKey(ch);
    if (IsCalculator(CurrentCalc)) EnterCalculatorPage();
  }
}

int16_t MenuRow(int16_t n) { return static_cast<int16_t>(n + MenuRowOffset); }

void ResetMainMenu() { MenuChoice = 1; }
