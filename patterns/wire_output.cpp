// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a finished run's output into the design's report. A build whose hosts run no helper
// programs has no output to read and links its own (hosts/web/no_wire_output.cpp).
#include "patterns/wire_designs.h"

namespace {

struct Report {
  const std::string& output;
  Expected<NecReport> operator()(const HelixDesign& d) const { return HelixReport(d, output); }
  Expected<NecReport> operator()(const DisconeDesign& d) const { return DisconeReport(d, output); }
  Expected<NecReport> operator()(const CornerDesign& d) const { return CornerReport(d, output); }
};

}  // namespace

Expected<NecReport> WireReport(const WireDesign& design, const std::string& output) {
  return std::visit(Report{output}, design).Within("nec2c's output");
}
