#include "hosts/window/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

#include "hosts/window/window_audio.h"
#include "hosts/window/window_clock.h"
#include "hosts/window/window_keys.h"
#include "hosts/window/window_video.h"
#include "pc/fault.h"

namespace {

// The longest single sleep: a break or a close request from a signal is noticed within it,
// since a signal does not wake the window system's wait.
constexpr uint32_t LongestSleepMs = 250;

constexpr uint64_t PumpInterval = 1000000;

volatile sig_atomic_t CloseRequested = 0;
uint64_t LastPump = 0;
// A key or shift change was taken in since the last key wait ended; one taken in while the
// counter was read ends the next key wait at once, which at worst returns early.
bool InputPending = false;

// Returns true when the event gave the emulated keyboard a key or a new shift state.
bool HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      CloseRequested = 1;
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_RESTORED) {
        PresentWindowVideo();
      }
      return HandleWindowKeyEvent(event);  // keys held or let go while the focus was away
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      PresentWindowVideo();
      return false;
    default:
      return HandleWindowKeyEvent(event);
  }
}

// Takes in every event waiting.
void TakeEvents() {
  SDL_Event event;
  while (!CloseRequested && SDL_PollEvent(&event)) InputPending = HandleEvent(event) || InputPending;
}

// Closing the window ends the program normally, as Alt+X does; should the program wait
// once more after that, it is ended again rather than left waiting on no window.
void EndIfClosed() {
  if (!CloseRequested || !PcRunActive()) return;
  HideWindowVideo();
  PcEndRun(0);
}

}  // namespace

void RequestWindowClose() { CloseRequested = 1; }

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
  return static_cast<uint32_t>(TicksAfterNanoseconds(now));
}

PcDateTime WindowHost::Now() { return WindowLocalTime(); }

void WindowHost::Idle(bool keyWait, uint16_t untilTick) {
  PresentWindowVideoIfChanged();
  uint64_t deadline = TickDeadline(TicksAfterNanoseconds(WindowClockNanoseconds()), untilTick);
  for (;;) {
    TakeEvents();
    EndIfClosed();
    if (keyWait && InputPending) {
      InputPending = false;
      return;
    }
    if (PcBreakRequested()) return;
    uint32_t wait = MillisecondsUntilTicks(WindowClockNanoseconds(), deadline);
    if (wait == 0) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min(wait, LongestSleepMs))) != 0) {
      InputPending = HandleEvent(event) || InputPending;
    }
  }
}

void WindowHost::SpeakerChanged(bool on, uint16_t divisor) { SetWindowSpeaker(on, divisor); }
