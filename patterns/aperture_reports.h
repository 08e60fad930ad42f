// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the pages whose antennas radiate through an aperture, by aperture theory,
// from the page's results; a horn's figures as a dish feed are at the dish page's F/D,
// dishFdRatio. False when the results are not an antenna that can be built.
#pragma once
#include <optional>

#include "calculators/dish.h"
#include "calculators/horns.h"
#include "calculators/offset_dish.h"
#include "calculators/page_design.h"
#include "calculators/w2imu.h"
#include "patterns/report.h"
#include "radiation/aperture.h"

// The dish with its W2IMU, and every horn the feed pages hold on the same dish.
bool DishReport(const DishResults& page, const FeedPages& feeds, PatternReport* report);
bool W2imuReport(const W2imuResults& horn, float dishFdRatio, PatternReport* report);
bool PyramidalHornReport(const PyramidalHornResults& horn, float dishFdRatio,
                         PatternReport* report);
bool ConicalHornReport(const ConicalHornResults& horn, float dishFdRatio, PatternReport* report);

// The horn a page holds, as the field of its mouth (lengths in wavelengths), and the
// frequency it was designed for; empty when the page's results are not a horn that can be
// built.
struct PageFeed {
  PlaneGains gains;
  float frequencyGhz;
};
std::optional<PageFeed> W2imuPageFeed(const W2imuResults& horn);
std::optional<PageFeed> PyramidalPageFeed(const PyramidalHornResults& horn);
std::optional<PageFeed> ConicalPageFeed(const ConicalHornResults& horn);

// The offset dish with the best of the program's feeds; false with why for a rim that is no
// paraboloid section.
bool OffsetDishReport(const OffsetDishResults& page, PatternReport* report, std::string* why);
