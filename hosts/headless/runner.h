// SPDX-License-Identifier: GPL-2.0-or-later
// veldran-headless: runs the program on the emulated PC without a window, with keys from
// a script, a virtual clock and screen dumps as text and PNG.
#pragma once
#include <ostream>
#include <string>
#include <vector>

// What a run can be given beyond its command line (for tests of start-up conditions that
// have no option).
struct HeadlessExtras {
  int entryTextRows = 25;  // rows of the text screen the program starts from: 25 or 50
};

// What a run did, for callers that run it in-process.
struct HeadlessOutcome {
  std::vector<std::string> dumpNames;  // in the order written; "final" included
  std::string directory;               // --dir
  std::string outDir;                  // --out
};

// args: the options and tokens, without the program name. Returns the exit status: the
// program's return code, 2 for a usage error, 1 when an output token failed, 128 + the
// signal's number when SIGHUP, SIGINT or SIGTERM ended the run (see ending_signals.h). The host
// and its clock stay attached to the emulated PC until the next call, so that procedures
// of the program can still be called after the run.
int HeadlessMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const HeadlessExtras& extras = {}, HeadlessOutcome* outcome = nullptr);
