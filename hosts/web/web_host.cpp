// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <string>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "hosts/web/web_audio.h"
#include "hosts/web/web_canvas.h"
#include "hosts/web/web_keys.h"
#include "hosts/web/web_storage.h"
#include "pc/dos.h"
#include "pc/fault.h"
#include "pc/vga.h"
#include "shell/mainmenu.h"
#include "shell/page_snapshot.h"
#include "shell/startup.h"

namespace {

// The page's "Start again" is offered while a report waits for its key, and taken after any wait.
// clang-format off
EM_JS(void, WebOfferRestart, (), { VeldranPage.offerRestart(); });
EM_JS(int, WebRestartAsked, (), { return VeldranPage.takeRestart() ? 1 : 0; });
// At a wait for a key: for the page's screen readers the cell of the line the user is on
// (row -1: none) and whether the beep is on; for the page's pattern button whether the page's
// pattern needs a simulation, which the browser cannot run (the button then gives its input).
EM_JS(void, WebKeyWait, (int row, int col, int beepOn, int simulated), {
  VeldranPage.keyWait(row, col, beepOn !== 0, simulated !== 0);
});
// The storage's free space in KiB (-1 when unknown), which the page reads again after every change.
EM_JS(double, WebFreeKiB, (), { return VeldranPage.freeKiB(); });
EM_JS(void, WebOfferText, (const char* name, const char* text, const char* message), {
  VeldranPage.offerDownload(UTF8ToString(name), UTF8ToString(text), UTF8ToString(message),
                            'text/plain');
});
// clang-format on

bool ReportOnScreen() { return HaltReason != 0 || FaultHasLocation; }

// The cell a key wait is on: a page's field, where the wait's cursor is; on the main screen,
// whose wait is below the screen, the menu's choice; none (row -1) for the waits of the help,
// the pattern screen and the notices, which are below the screen too.
struct ScreenCell {
  int row, col;
};
ScreenCell SelectedCell() {
  if (Vga.cursorRow < VgaGraphicsTextRows && CurrentCalc != MainScreen)
    return {Vga.cursorRow, Vga.cursorCol};
  if (Vga.cursorRow >= VgaGraphicsTextRows && CurrentCalc == MainScreen &&
      Vga.cursorCol == MenuWaitColumn)
    return {MenuRow(MenuChoice), MenuColumn};
  return {-1, -1};
}

void StopIfRestartAsked() {
  if (WebRestartAsked()) PcStopRun();
}

}  // namespace

// Keys already queued are taken without giving the browser control, so typing ahead
// costs no round trip through the page's event loop.
void WebHost::Idle(bool keyWait, uint16_t untilTick) {
  PresentWebFrame(Vga);
  StopIfRestartAsked();
  if (TakeWebInput()) return;
  if (keyWait && ReportOnScreen()) WebOfferRestart();
  if (keyWait) {
    const bool simulated = CurrentWireDesign().has_value();
    const ScreenCell selected = SelectedCell();
    WebKeyWait(selected.row, selected.col, BeepOn ? 1 : 0, simulated ? 1 : 0);
  }
  if (clock_.IsVirtual()) {
    // The virtual clock stands still while the program waits for a key.
    if (!keyWait) {
      clock_.AdvanceTo(untilTick);
      return;
    }
    WaitForWebInput(-1, true);
  } else {
    WaitForWebInput(clock_.MillisecondsUntil(untilTick), keyWait);
  }
  StopIfRestartAsked();
  DosSetFreeKiB(static_cast<long long>(WebFreeKiB()));
  TakeWebInput();
}

// A held key the program turns into keys: rest until the input changes or the next tick (with
// the virtual clock, which stands still, until the input changes).
void WebHost::ProgramPolling() {
  PresentWebFrame(Vga);
  if (TakeWebInput()) return;
  const uint16_t nextTick = static_cast<uint16_t>(clock_.Ticks() + 1);
  WaitForWebInput(clock_.IsVirtual() ? -1 : clock_.MillisecondsUntil(nextTick), true);
  TakeWebInput();
}

void WebHost::SpeakerChanged(bool on, uint16_t divisor) { SetWebSpeaker(on, divisor); }

bool WebHost::FilesWritten() { return SyncWebFiles(); }

void WebHost::BeforeModeChange(uint8_t newMode) {
  (void)newMode;
  beforeModeChange_.Keep(Vga);
}

PcHelperResult WebHost::StartHelper(const PcHelperRequest& request) {
  const std::string& name = request.offeredName;
  WebOfferText(name.c_str(), request.inputText.c_str(),
               (request.program + " input: " + name).c_str());
  return {PcHelperState::Unavailable, "",
          "No " + request.program + " here: its input is offered as " + name};
}
