// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>
#include <thread>

namespace {

uint32_t EventType = 0;

void Watch(sigset_t signals) {
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) continue;
    SDL_Event event{};
    event.type = EventType;
    event.user.code = signal;
    // Before the event queue runs (while the window opens) the signal waits its turn.
    while (SDL_PushEvent(&event) < 0) SDL_Delay(10);
  }
}

}  // namespace

void WatchSignals() {
  EventType = SDL_RegisterEvents(1);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(Watch, signals).detach();
}

uint32_t SignalEventType() { return EventType; }
