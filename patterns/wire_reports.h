// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the wire antenna pages, by NEC-2: each simulates its page's design with
// nec2c. False with why not in *why (nec2c missing, failing, stopped, ...).
#pragma once
#include <string>

#include "patterns/report.h"

bool HelixPatternReport(PatternReport* report, std::string* why);
bool DisconePatternReport(PatternReport* report, std::string* why);
bool CornerPatternReport(PatternReport* report, std::string* why);
