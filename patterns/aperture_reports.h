// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the pages whose antennas radiate through an aperture, by aperture theory;
// each reads its page's results. False when the results are not a horn that can be built.
#pragma once
#include <string>

#include "patterns/report.h"

bool DishReport(PatternReport* report, std::string* why);
bool W2imuReport(PatternReport* report, std::string* why);
bool PyramidalHornReport(PatternReport* report, std::string* why);
bool ConicalHornReport(PatternReport* report, std::string* why);
bool OffsetDishReport(PatternReport* report, std::string* why);
