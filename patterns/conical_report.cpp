// SPDX-License-Identifier: GPL-2.0-or-later
// The conical horn's mouth: diameter D lit from the apex of the cone, whose slant length to
// the mouth's rim is S2 and whose axial distance to the mouth sqrt(S2^2 - (D/2)^2).
#include <cmath>

#include "calc/maths.h"
#include "calculators/horns.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"

std::optional<PageFeed> ConicalPageFeed(const ConicalHornResults& horn) {
  // A page not yet computed holds zeros.
  if (!(horn.frequencyGhz > 0)) return std::nullopt;
  const double lambda = MetresPerGigahertzWave * 1000 / horn.frequencyGhz;
  const double d = horn.diameterMm, slant = horn.slantS2Mm;
  if (!(lambda > 0) || !(d > 0) || !(slant > d / 2) || !std::isfinite(lambda * d * slant))
    return std::nullopt;
  const double apex = std::sqrt(slant * slant - d * d / 4);
  return PageFeed{RoundMouthPattern({d / lambda, d * d / (8 * lambda * apex)}), horn.frequencyGhz};
}

bool ConicalHornReport(const ConicalHornResults& horn, float dishFdRatio, PatternReport* report) {
  return SetFeedReport(ConicalPageFeed(horn), dishFdRatio, std::nullopt, report);
}
