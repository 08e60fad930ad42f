// SPDX-License-Identifier: GPL-2.0-or-later
// SIGHUP, SIGINT and SIGTERM end a headless run cleanly rather than at once: the handler
// only notes the first of them and makes a pipe readable. A simulation running is stopped
// at once (it waits on the pipe with its own end), a write under way is finished, and the
// run ends at the program's next wait, with 128 + the signal's number as its status.
#pragma once

// Installs the handlers (the program's main does, once).
void CatchEndingSignals();
// The signal that came first, or 0.
int EndingSignal();
// Readable once a signal came; -1 before CatchEndingSignals.
int EndingSignalFd();
