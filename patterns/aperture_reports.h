// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the pages whose antennas radiate through an aperture, by aperture theory;
// each reads its page's results. False when the results are not a horn that can be built.
#pragma once

#include "patterns/report.h"

bool DishReport(PatternReport* report);
bool W2imuReport(PatternReport* report);
bool PyramidalHornReport(PatternReport* report);
bool ConicalHornReport(PatternReport* report);
