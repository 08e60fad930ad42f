// SPDX-License-Identifier: GPL-2.0-or-later
// WebAssembly runs no helper programs (the page offers the deck instead), so a simulation
// never finishes there and there is no output to read: the reader of nec2c's output stays
// out of the page.
#include "patterns/wire_designs.h"

Expected<NecReport> WireReport(const WireDesign& design, const std::string& output) {
  (void)design;
  (void)output;
  return Result::Failed("this version reads no nec2c output");
}
