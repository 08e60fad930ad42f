// SPDX-License-Identifier: GPL-2.0-or-later
// WebAssembly runs no helper programs (the page offers the deck instead), so a simulation
// never finishes there and there is no output to read: the reader of nec2c's output stays
// out of the page.
#include "patterns/wire_designs.h"

bool WireReport(const WireDesign& design, const std::string& output, NecReport* report) {
  (void)design;
  (void)output;
  (void)report;
  return false;
}
