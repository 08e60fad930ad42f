// SPDX-License-Identifier: GPL-2.0-or-later
// Where a feed horn's phase centre lies, as its construction sheet tells the builder: the
// point that goes to the dish's focus.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "patterns/aperture_reports.h"

// Two note lines: "Phase centre 14.2 mm inside the mouth: put this", "point at the dish's
// focus." (or in front of the mouth); none without a horn.
std::vector<std::string> PhaseCentreNote(const std::optional<PageFeed>& horn);
