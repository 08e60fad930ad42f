// SPDX-License-Identifier: GPL-2.0-or-later
// The pyramidal horn's mouth: HW x EH with the phase errors of its two flares, whose apexes
// lie AL HW / (HW - W) and AL EH / (EH - H) behind the mouth.
#include <cmath>

#include "calc/maths.h"
#include "calculators/horns.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"

std::optional<PageFeed> PyramidalPageFeed(const PyramidalHornResults& horn) {
  // A page not yet computed holds zeros.
  if (!(horn.frequencyGhz > 0)) return std::nullopt;
  const double lambda = MetresPerGigahertzWave * 1000 / horn.frequencyGhz;
  const double w = horn.guideWidthMm, h = horn.guideHeightMm, axial = horn.axialLengthMm;
  const double hw = horn.apertureWidthMm, eh = horn.apertureHeightMm;
  if (!(lambda > 0) || !(axial > 0) || !(hw > w) || !(eh > h) ||
      !std::isfinite(lambda * hw * eh * axial))
    return std::nullopt;
  const double apexH = axial * hw / (hw - w), apexE = axial * eh / (eh - h);
  const RectangularMouth mouth{hw / lambda, eh / lambda, hw * hw / (8 * lambda * apexH),
                               eh * eh / (8 * lambda * apexE)};
  return PageFeed{RectangularMouthPattern(mouth), horn.frequencyGhz};
}

bool PyramidalHornReport(const PyramidalHornResults& horn, float dishFdRatio,
                         PatternReport* report) {
  return SetFeedReport(PyramidalPageFeed(horn), dishFdRatio, std::nullopt, report);
}
