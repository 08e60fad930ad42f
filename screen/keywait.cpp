// SPDX-License-Identifier: GPL-2.0-or-later
// The key wait: a blinking cursor (3 ticks on, 3 off), the clock refreshed each time the
// cursor goes off, and, for waits below the visible screen, the right-Shift key turned into
// a keystroke. Between passes the program serves what the host asked for (host_requests.h)
// and the PC idles until a key, a request or the next blink change.
#include "screen/keywait.h"

#include <string>

#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/host_requests.h"
#include "pc/timer.h"
#include "pc/vga.h"
#include "screen/clock.h"
#include "screen/keys.h"
#include "screen/text.h"

bool CursorShown = false;
uint16_t LastTick = 0;
bool InsertMode = false;

namespace {

constexpr uint16_t BlinkTicks = 3;
// The underline cursor is pixel lines 13 and 14 of the cell.
constexpr uint16_t CursorFirstLine = 13;

uint16_t CursorLineAddress(uint8_t col, uint8_t row, uint16_t line) {
  return static_cast<uint16_t>(row * BytesPerTextRow + line * BytesPerPixelLine + col);
}

void DrawCursor(uint8_t col, uint8_t row) {
  if (InsertMode) {
    DrawGlyphs(col, row, "\xDB");
  } else {
    VgaWriteByte(CursorLineAddress(col, row, CursorFirstLine), 0xFF);
    VgaWriteByte(CursorLineAddress(col, row, CursorFirstLine + 1), 0xFF);
  }
}

// The tick at which the blink phase next changes; the counter's wrap to 0 starts an even
// phase of its own.
uint16_t NextBlinkTick(uint16_t tick) {
  const uint32_t next = (static_cast<uint32_t>(tick) / BlinkTicks + 1) * BlinkTicks;
  return next > 0xFFFF ? 0 : static_cast<uint16_t>(next);
}

bool ShiftKeyHeld() {
  const uint16_t state = BiosShiftState();
  const uint8_t flags = static_cast<uint8_t>(state & 0xFF),
                extended = static_cast<uint8_t>(state >> 8);
  return (flags & 1) != 0 || extended > 3;
}

}  // namespace

void WaitForKey(uint8_t col, uint8_t row) {
  BiosSetCursor(0, row, col);
  const uint8_t saved = BiosReadCharAtCursor(0);
  for (;;) {
    uint16_t key;
    const bool waiting = BiosKeyWaiting(&key);
    LastTick = ReadTickCounter();
    const bool evenPhase = (LastTick / BlinkTicks) % 2 == 0;
    if (evenPhase && !CursorShown) {
      DrawCursor(col, row);
      CursorShown = true;
    }
    if ((!evenPhase && CursorShown) || waiting) {
      DrawGlyphs(col, row, std::string(1, static_cast<char>(saved)));
      ShowClock();
      CursorShown = false;
    }
    if (row >= 30 && !waiting && ShiftKeyHeld()) {
      // A full buffer holds keys enough for the caller to read.
      (void)BiosStoreKey(KeyRightShift, 0);
      return;
    }
    if (waiting) return;
    // Between keys, what the host asked for; then the wait looks again.
    if (PcServeRequests()) continue;
    PcIdleUntilKeyOrTick(NextBlinkTick(LastTick));
  }
}

void ResetKeyWait() {
  CursorShown = false;
  LastTick = 0;
  InsertMode = false;
}
