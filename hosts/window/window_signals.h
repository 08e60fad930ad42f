// SPDX-License-Identifier: GPL-2.0-or-later
// Signals that end or interrupt the program: SIGTERM and SIGHUP (the terminal closed) end it
// as closing the window does, SIGINT (Ctrl+C in the terminal) is a user break. They are
// taken by a thread of their own, which hands them to the window's event queue, so that a
// wait for events notices them at once without waking up now and then to look, and makes a
// pipe readable, which stops a simulation running at once.
#pragma once
#include <cstdint>

// Call before anything starts a thread: the signals are blocked in the calling thread and
// so in every thread it starts.
void WatchSignals();
// The event type that carries a signal (the signal number in its code); 0 before
// WatchSignals.
uint32_t SignalEventType();
// Readable once a signal came; -1 before WatchSignals.
int SignalPipeFd();
