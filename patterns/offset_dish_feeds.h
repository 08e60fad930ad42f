// SPDX-License-Identifier: GPL-2.0-or-later
// The program's feeds on the offset dish: the W2IMU horn that the W2IMU page's formulas design
// for the dish's subtended angle, and the horns of the pyramidal and conical pages as they
// stood when the dish was computed (scaled to its frequency), each aimed along the bisector of
// the rim's angles.
#pragma once
#include <string>
#include <vector>

#include "calculators/offset_dish.h"
#include "radiation/aperture.h"

struct OffsetFeed {
  std::string name;
  float frequencyGhz;
  PlaneGains gains;
};
// The feeds whose patterns can be found, in the order of their pages.
std::vector<OffsetFeed> OffsetDishFeedPatterns(const OffsetDishResults& dish);

// Their figures on the dish, the best, and the best one's efficiency against its aim.
OffsetFeedsOnDish FindOffsetDishFeeds(const OffsetDishResults& dish);

// The F/D of the prime-focus dish whose rim subtends the offset dish's mean half angle: what
// a feed designed by F/D is designed for. 1 / (4 tan(theta / 2)).
double EquivalentFOverD(const OffsetGeometry& dish);
