// SPDX-License-Identifier: GPL-2.0-or-later
// The program's start: record the user's screen, check the machine, set up the graphics
// screen, the font, the help document and the saved settings, then run the main menu.
// The run and the termination handler each run guarded, so a halt, a run-time fault or a
// user break anywhere ends in the handler.
#include "shell/startup.h"

#include <cstring>
#include <vector>

#include "calc/page.h"
#include "calculators/offset_dish.h"
#include "files/config.h"
#include "help/helpdoc.h"
#include "patterns/offset_dish_feeds.h"
#include "pc/bios_video.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "screen/colours.h"
#include "screen/palette.h"
#include "screen/text.h"
#include "shell/integrity.h"
#include "shell/mainmenu.h"

uint8_t EntryVideoMode = 0;
uint8_t ExitFontCode = 0;
uint8_t DisplayCode = 0;
uint8_t DosMajor = 0, DosMinor = 0;
std::string DosVersionText = "DOS  .  in use";
int HaltReason = 0;

namespace {

constexpr uint8_t RomFont8x16 = 0x14, RomFont8x8 = 0x12;
constexpr uint8_t GraphicsMode = 0x12, TextMode = 3;
constexpr uint8_t VgaColourDisplay = 8;

// A damaged executable fails; one that cannot be read is not taken for a damaged one.
bool ProgramImageIntact() {
  std::vector<uint8_t> image;
  if (!DosReadProgramImage(&image)) return true;
  return ImageIntact(image);
}

// The floating-point unit is part of every machine this program runs on, so there is no
// check for a missing coprocessor.
void StartUp() {
  EntryVideoMode = BiosGetVideoMode();
  ExitFontCode = BiosGetFontInfo(6).lastTextRow >= 40 ? RomFont8x8 : RomFont8x16;
  DisplayCode = BiosDisplayCombination();
  DosGetVersion(&DosMajor, &DosMinor);
  BiosSelectPage(0);
  BiosSetVideoMode(TextMode);
  BiosLoadRomFont(RomFont8x16);
  if (DosMajor < 4) Halt(HaltDosTooOld);
  if (DisplayCode != VgaColourDisplay) Halt(HaltNoColourVga);
  if (DosMinor > 9) DosMinor = static_cast<uint8_t>(DosMinor / 10);
  DosVersionText[4] = static_cast<char>('0' + DosMajor);
  DosVersionText[6] = static_cast<char>('0' + DosMinor);
  if (!ProgramImageIntact()) Halt(HaltDamagedProgram);
  LoadFont();
  BiosSetVideoMode(GraphicsMode);
  // '#' drawn from the program's font shows the music note: the page's beep-on mark.
  std::memcpy(FontTable[uint8_t{'#'}], FontTable[14], sizeof FontTable[14]);
  AssembleHelp();
  SetPaletteRegister(OrangeRegister, OrangeEgaColour);
  LoadConfig();
  SetOffsetFeedsFinder(FindOffsetDishFeeds);
  FirstDraw = true;
  RunMainMenu();
}

void RecordEnding(const PcRunResult& result) {
  HaltReason = result.code;
  FaultHasLocation = result.hasLocation;
  FaultSegment = result.hasLocation ? result.segment : 0;
  FaultOffset = result.hasLocation ? result.offset : 0;
}

}  // namespace

void Halt(int code) {
  HaltReason = code;
  PcEndRun(code);
}

int RunProgram() {
  const PcRunResult run = PcRunGuarded(StartUp);
  if (run.stopped) return -1;
  RecordEnding(run);
  const PcRunResult handler = PcRunGuarded(ExitHandler);
  if (handler.stopped) return -1;
  // A break during the report's key wait still gives the user the entry screen back.
  if (handler.code != 0 || handler.hasLocation) {
    if (PcRunGuarded(RestoreEntryScreen).stopped) return -1;
  }
  return 0;
}

void ResetStartUp() {
  EntryVideoMode = 0;
  ExitFontCode = 0;
  DisplayCode = 0;
  DosMajor = 0;
  DosMinor = 0;
  DosVersionText = "DOS  .  in use";
  HaltReason = 0;
  FaultHasLocation = false;
  FaultSegment = 0;
  FaultOffset = 0;
}
