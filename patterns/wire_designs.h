// SPDX-License-Identifier: GPL-2.0-or-later
// The wire antenna of a page's design, as its results dimension it: what the NEC-2 model,
// its deck and the simulated report are made from.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calculators/page_design.h"
#include "nec/designs.h"
#include "nec/reports.h"
#include "pc/result.h"

using WireDesign = std::variant<HelixDesign, DisconeDesign, CornerDesign>;

HelixDesign HelixDesignOf(const HelicalResults& page);
DisconeDesign DisconeDesignOf(const DisconeResults& page);
CornerDesign CornerDesignOf(const CornerResults& page);
// The helix, discone or corner reflector page's design; none on another page.
std::optional<WireDesign> WireDesignOf(const PageDesign& design);

// The whole run as one deck (what the user gets to run himself), and split into the decks
// that are run side by side (nec/jobs.h).
std::string WireDeck(const WireDesign& design);
std::vector<std::string> WireDeckParts(const WireDesign& design);
// The report of a finished run; a failure, saying what is wrong with it, when the output is
// not that of the design's run.
Expected<NecReport> WireReport(const WireDesign& design, const std::string& output);

// Simulates the wire antenna with nec2c (nec_simulation.h): its report, or a failure that
// says why there is none. deckName: the deck's file name for a host that offers it instead.
Expected<NecReport> SimulateWireAntenna(const WireDesign& design, const std::string& deckName);
