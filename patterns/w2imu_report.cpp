// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU horn of the page, scaled or by formulas.
#include <cmath>

#include "calc/maths.h"
#include "calculators/w2imu.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"

// Turns the page's millimetres into wavelengths, from which W2imuGains works, and gives nothing
// for dimensions that make no horn.
std::optional<PageFeed> W2imuPageFeed(const W2imuResults& horn) {
  // A page not yet computed holds zeros.
  if (!(horn.frequencyGhz > 0)) return std::nullopt;
  // In millimetres: about 30 at 10 GHz, where a 45 mm mouth is 1.5 wavelengths.
  const double lambda = MetresPerGigahertzWave * 1000 / horn.frequencyGhz;
  const double diameterA = horn.diameterAMm / lambda, diameterB = horn.diameterBMm / lambda;
  const double lengthB = horn.lengthBMm / lambda;
  // Written as negated comparisons so that a NaN, which fails every comparison, is refused too.
  if (!(lambda > 0) || !(diameterA > 0) || !(diameterB > diameterA) || !(lengthB > 0) ||
      !std::isfinite(diameterB * lengthB) || !(horn.flareAngleDeg > 0 && horn.flareAngleDeg < 90))
    return std::nullopt;
  return PageFeed{W2imuGains(diameterA, diameterB, lengthB, horn.flareAngleDeg), horn.frequencyGhz};
}

// An unusable horn reaches SetFeedReport as an empty feed, and its answer is returned as it is.
bool W2imuReport(const W2imuResults& horn, float dishFdRatio, PatternReport* report) {
  return SetFeedReport(W2imuPageFeed(horn), dishFdRatio, horn.fdRatio, report);
}
