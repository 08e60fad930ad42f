// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern report of a page's design: which report each calculator makes, and the report
// made from the design's results.
#pragma once
#include <string>

#include "calculators/page_design.h"
#include "patterns/report.h"

// How a design's pattern is found: not at all (the page has no antenna), by aperture theory
// (quickly, also for the construction template's pattern page), or by a simulation (nec2c:
// only when asked for, with F4 or the pattern file).
enum class PatternMethod { None, Aperture, Simulation };
PatternMethod PatternMethodOf(const PageDesign& design);

enum class PatternStatus { Made, NotOnPage, NoAntenna, NotUsable };

// The report when Made; otherwise why there is none, in `message`.
struct PatternOutcome {
  PatternStatus status = PatternStatus::NotOnPage;
  PatternReport report;
  std::string message;
};

// The report of the design, from its results (a simulation runs for the wire antennas).
PatternOutcome PatternOf(const PageDesign& design);
