// SPDX-License-Identifier: GPL-2.0-or-later
// The wire antenna of the page in use, as its results dimension it: what the NEC-2 model,
// its deck and the simulated report are made from.
#pragma once
#include <optional>
#include <string>
#include <variant>

#include "nec/designs.h"
#include "nec/reports.h"
#include "pc/result.h"

using WireDesign = std::variant<HelixDesign, DisconeDesign, CornerDesign>;

// The helix, discone or corner reflector page's design; none on another page.
std::optional<WireDesign> CurrentWireDesign();
std::string WireDeck(const WireDesign& design);
// The report of a finished run; a failure, saying what is wrong with it, when the output is
// not that of the design's run.
Expected<NecReport> WireReport(const WireDesign& design, const std::string& output);
// "helix", "discone", "corner": the calculator's name in the pattern file.
const char* WireName(const WireDesign& design);

struct WireSimulation {
  WireDesign design;
  NecReport report;
};

// Simulates the page's wire antenna with nec2c (nec_simulation.h): the design and its report,
// or a failure that says why there are none.
Expected<WireSimulation> SimulateCurrentWireAntenna();
