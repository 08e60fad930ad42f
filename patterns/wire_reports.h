// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the wire antenna pages, by NEC-2: each simulates the design of its page's
// results with nec2c. False with why not in *why (nec2c missing, failing, stopped, ...).
// deckName: the deck's file name, for a host that offers the deck instead of running it.
#pragma once
#include <string>

#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/helical.h"
#include "patterns/report.h"

bool HelixPatternReport(const HelicalResults& page, const std::string& deckName,
                        PatternReport* report, std::string* why);
bool DisconePatternReport(const DisconeResults& page, const std::string& deckName,
                          PatternReport* report, std::string* why);
bool CornerPatternReport(const CornerResults& page, const std::string& deckName,
                         PatternReport* report, std::string* why);
