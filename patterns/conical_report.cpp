// SPDX-License-Identifier: GPL-2.0-or-later
// The conical horn's mouth: diameter D with the phase error of its slant length S2 from the
// apex.
#include <cmath>

#include "calc/maths.h"
#include "calculators/horns.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"

bool ConicalHornReport(const ConicalHornResults& horn, float dishFdRatio, PatternReport* report) {
  const double lambda = MetresPerGigahertzWave * 1000 / horn.frequencyGhz;
  const double d = horn.diameterMm, slant = horn.slantS2Mm;
  if (!(lambda > 0) || !(d > 0) || !(slant > d / 2) || !std::isfinite(lambda * d * slant))
    return false;
  const PlaneGains gains = RoundMouthPattern({d / lambda, d * d / (8 * lambda * slant)});
  report->frequencyGhz = horn.frequencyGhz;
  SetAperturePlanes(gains, report);
  report->feed = FeedFigures(gains, dishFdRatio);
  return true;
}
