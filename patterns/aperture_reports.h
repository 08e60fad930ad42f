// SPDX-License-Identifier: GPL-2.0-or-later
// The reports of the pages whose antennas radiate through an aperture, by aperture theory;
// each reads its page's results. False when the results are not a horn that can be built.
#pragma once
#include <optional>
#include <string>

#include "calculators/horns.h"
#include "calculators/w2imu.h"
#include "patterns/report.h"
#include "radiation/aperture.h"

bool DishReport(PatternReport* report, std::string* why);
bool W2imuReport(PatternReport* report, std::string* why);
bool PyramidalHornReport(PatternReport* report, std::string* why);
bool ConicalHornReport(PatternReport* report, std::string* why);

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
