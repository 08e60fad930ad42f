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

volatile sig_atomic_t CloseRequested = 0;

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

}  // namespace

void RequestWindowClose() { CloseRequested = 1; }

uint32_t WindowHost::Ticks() { return WindowClockTicks(); }

PcDateTime WindowHost::Now() { return WindowLocalTime(); }

void WindowHost::Idle(bool keyWait, uint16_t untilTick) {
  PresentWindowVideoIfChanged();
  uint64_t deadline = TickDeadline(TicksAfterNanoseconds(WindowClockNanoseconds()), untilTick);
  bool input = false;
  for (;;) {
    SDL_Event event;
    while (!CloseRequested && SDL_PollEvent(&event)) input = HandleEvent(event) || input;
    // Closing the window ends the program normally, as Alt+X does; should the program wait
    // once more after that, it is ended again rather than left waiting on no window.
    if (CloseRequested) {
      HideWindowVideo();
      PcEndRun(0);
    }
    if ((keyWait && input) || PcBreakRequested()) return;
    uint32_t wait = MillisecondsUntilTicks(WindowClockNanoseconds(), deadline);
    if (wait == 0) return;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min(wait, LongestSleepMs))) != 0) {
      input = HandleEvent(event) || input;
    }
  }
}

void WindowHost::SpeakerChanged(bool on, uint16_t divisor) { SetWindowSpeaker(on, divisor); }
