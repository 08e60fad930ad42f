// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the pages whose antennas radiate through an aperture, by aperture theory,
// from the page's results; a horn's figures as a dish feed are at the dish page's F/D,
// dishFdRatio. False when the results are not an antenna that can be built.
#pragma once

#include "calculators/dish.h"
#include "calculators/horns.h"
#include "calculators/offset_dish.h"
#include "calculators/w2imu.h"
#include "patterns/report.h"

bool DishReport(const DishResults& page, PatternReport* report);
bool W2imuReport(const W2imuResults& horn, float dishFdRatio, PatternReport* report);
bool PyramidalHornReport(const PyramidalHornResults& horn, float dishFdRatio,
                         PatternReport* report);
bool ConicalHornReport(const ConicalHornResults& horn, float dishFdRatio, PatternReport* report);
// The offset dish with the best of the program's feeds; false with why for a rim that is no
// paraboloid section.
bool OffsetDishReport(const OffsetDishResults& page, PatternReport* report, std::string* why);
