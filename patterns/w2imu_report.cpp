// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU horn of the page, scaled or by formulas, from its lengths in wavelengths.
#include <cmath>

#include "calc/params.h"
#include "calculators/w2imu.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"

bool W2imuReport(PatternReport* report) {
  const float diameterB = W2imuDims[3], lengthB = W2imuDims[4], diameterA = W2imuDims[5];
  if (!(diameterA > 0) || !(diameterB > diameterA) || !(lengthB > 0) ||
      !std::isfinite(diameterB * lengthB))
    return false;
  const PlaneGains gains = W2imuGains(diameterA, diameterB, lengthB);
  report->calculator = "w2imu";
  report->title = "W2IMU feed horn";
  report->frequencyGhz = ParamValue[DishFrequencyParam];
  SetAperturePlanes(gains, report);
  report->feed = FeedFigures(gains);
  return true;
}
