// SPDX-License-Identifier: GPL-2.0-or-later
#include <iostream>

#include "hosts/headless/ending_signals.h"
#include "hosts/headless/runner.h"

// Installs the signal handlers first, then passes the arguments, less the program name, to
// HeadlessMain.
int main(int argc, char** argv) {
  CatchEndingSignals();
  return HeadlessMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
