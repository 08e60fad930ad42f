// SPDX-License-Identifier: GPL-2.0-or-later
// Where a feed horn's phase centre lies, as its construction sheet tells the builder: the
// point that goes to the dish's focus.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "patterns/aperture_reports.h"

// The mean phase centre's distance from the mouth plane along the axis, in mm: negative
// inside the horn, behind the mouth; none without a horn or where it has no phase centre.
std::optional<float> PhaseCentreFromMouthMm(const std::optional<PageFeed>& horn);
// Two note lines: "Phase centre 14.2 mm inside the mouth: put this", "point at the dish's
// focus." (or in front of the mouth); none without a phase centre.
std::vector<std::string> PhaseCentreNote(std::optional<float> fromMouthMm);
