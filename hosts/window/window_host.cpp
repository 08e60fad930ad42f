// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "hosts/window/window_audio.h"
#include "hosts/window/window_clock.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_message.h"
#include "hosts/window/window_signals.h"
#include "hosts/window/window_video.h"
#include "pc/fault.h"
#include "shell/startup.h"

namespace {

constexpr uint64_t PumpInterval = 1000000;

bool CloseRequested = false;
uint64_t LastPump = 0;
// A key or shift change was taken in since the last key wait ended; one taken in while the
// counter was read ends the next key wait at once, which at worst returns early.
bool InputPending = false;

void OnSignal(int signal) {
  if (signal == SIGINT && PcRunActive()) {
    PcRequestBreak();
  } else {
    CloseRequested = true;
  }
}

// Returns true when the event gave the emulated keyboard a key, a new shift state or a
// break, or asked the program to end.
bool HandleEvent(const SDL_Event& event) {
  if (event.type == SignalEventType()) {
    OnSignal(event.user.code);
    return true;
  }
  switch (event.type) {
    case SDL_QUIT: CloseRequested = true; return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        RepaintWindowVideo();
        PresentWindowVideo();
      }
      return HandleWindowKeyEvent(event);  // keys held or let go while the focus was away
    default: return HandleWindowKeyEvent(event);
  }
}

// Takes in every event waiting.
void TakeEvents() {
  SDL_Event event;
  while (!CloseRequested && SDL_PollEvent(&event))
    InputPending = HandleEvent(event) || InputPending;
}

// Closing the window ends the program normally, as Alt+X does; should the program wait
// once more after that, it is ended again rather than left waiting on no window.
void EndIfClosed() {
  if (!CloseRequested || !PcRunActive()) return;
  HideWindowVideo();
  PcEndRun(HaltNormalEnd);
}

}  // namespace

// The program may poll the tick counter and the shift flags in a loop of its own without
// idling, as a DOS program may rely on the keyboard interrupt; so reading the counter also
// takes in what the keyboard did, at most once a millisecond.
uint32_t WindowHost::Ticks() {
  uint64_t now = WindowClockNanoseconds();
  if (now - LastPump >= PumpInterval) {
    LastPump = now;
    TakeEvents();
    EndIfClosed();
  }
  return TickCountOfDay(TicksAfterNanoseconds(now));
}

PcDateTime WindowHost::Now() { return WindowLocalTime(); }

// Sleeps in the window system's event wait: keys, signals (see window_signals) and window
// changes wake it, and nothing else does until the deadline.
void WindowHost::Idle(bool keyWait, uint16_t untilTick) {
  PresentWindowVideo();
  uint64_t deadline = TickDeadline(TicksAfterNanoseconds(WindowClockNanoseconds()), untilTick);
  for (;;) {
    TakeEvents();
    EndIfClosed();
    if (keyWait && InputPending) {
      InputPending = false;
      return;
    }
    if (PcBreakRequested()) return;
    CloseSilentWindowAudio();
    ExpireWindowMessage();
    uint32_t wait = MillisecondsUntilTicks(WindowClockNanoseconds(), deadline);
    if (wait == 0) return;
    // SDL counts the time already waited in whole milliseconds and may end the wait up to
    // one early, before the tick; one more spares a second wake-up for the rest.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min({wait + 1, WindowAudioWakeMs(),
                                                                WindowMessageWakeMs() + 1}))) !=
        0) {
      InputPending = HandleEvent(event) || InputPending;
    }
  }
}

// The program goes round a loop of its own (it turns a held Shift into a key and reads it
// at once); resting until the next tick or the next input keeps that from taking a whole
// core, and what it sees is the same.
void WindowHost::ProgramPolling() { Idle(true, static_cast<uint16_t>(Ticks() + 1)); }

void WindowHost::SpeakerChanged(bool on, uint16_t divisor) { SetWindowSpeaker(on, divisor); }

PcHelperResult WindowHost::PollHelper() { return helper_.Poll(std::chrono::milliseconds(0)); }
