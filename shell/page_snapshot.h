// SPDX-License-Identifier: GPL-2.0-or-later
// The page as its outputs see it. The snapshot is the design of the current calculator page
// (its results and the inputs from other pages that they need), taken once for each
// computation of the page, when an output first asks after it; the pattern report is made
// from it once and kept with it, so that the pattern screen, the pattern file and the
// template's pattern page of one design share one report (and one simulation). Every output
// of the page is a function of the snapshot.
#pragma once
#include <optional>
#include <string>

#include "patterns/page_pattern.h"
#include "patterns/wire_designs.h"
#include "templates/template.h"

// Whether the page in use has an antenna, whose pattern F4 shows.
bool CurrentPageHasAntenna();
// The report of the page in use. Anything but Made leaves in *message why there is none.
PatternStatus CurrentPattern(PatternReport* report, std::string* message);
// The pattern file's text of the page in use: its report's JSON, or on the noise-figure
// page, which has no antenna, the receiving station's. False with why not in *message.
bool CurrentPatternFileText(std::string* text, std::string* message);
// The construction template of the page in use, with the pattern page when its report is
// made by aperture theory (a simulation runs only when asked for).
TemplateStatus CurrentTemplate(Drawing* drawing, std::string* message, float sheetMm = 0);
// The wire antenna of the page in use: none on a page without one.
std::optional<WireDesign> CurrentWireDesign();

void ResetPageSnapshot();
