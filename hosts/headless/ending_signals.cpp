// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t Caught = 0;
int Pipe[2] = {-1, -1};

void Note(int signal) {
  if (Caught == 0) Caught = signal;
  const char byte = 1;
  // A full pipe is readable already.
  (void)!write(Pipe[1], &byte, 1);
}

}  // namespace

void CatchEndingSignals() {
  if (pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write under way goes on
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int EndingSignal() { return Caught; }

int EndingSignalFd() { return Pipe[0]; }
