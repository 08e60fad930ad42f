// SPDX-License-Identifier: GPL-2.0-or-later
// The result list of a design as its design-data file holds it, after the input lines: the
// heading and rows laid out at the columns the page draws them.
#pragma once
#include <string>
#include <vector>

#include "calculators/page_design.h"

// Empty for a page whose file has no result list.
std::vector<std::string> ResultListOf(const PageResults& results);
