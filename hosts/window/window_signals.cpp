// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

uint32_t EventType = 0;
int Pipe[2] = {-1, -1};

void Watch(sigset_t signals) {
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) continue;
    const char byte = 1;
    // A full pipe is readable already.
    (void)!write(Pipe[1], &byte, 1);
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
  if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) Pipe[0] = Pipe[1] = -1;
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGHUP);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(Watch, signals).detach();
}

uint32_t SignalEventType() { return EventType; }

int SignalPipeFd() { return Pipe[0]; }
