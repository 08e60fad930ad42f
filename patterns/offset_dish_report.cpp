// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish of the dish page's F6 screen with the best of the program's feeds, aimed
// along the bisector of the rim's angles: its pattern from the aperture field.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "calculators/offset_dish.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"
#include "patterns/offset_dish_feeds.h"
#include "radiation/offset_dish.h"

bool OffsetDishReport(const OffsetDishResults& page, PatternReport* report, std::string* why) {
  if (!page.section) {
    *why = "no pattern: no paraboloid section has a rim wider than high";
    return false;
  }
  const OffsetGeometry& dish = page.geometry;
  const std::vector<OffsetFeed> feeds = OffsetDishFeedPatterns(page);
  const int best = page.feeds.best;
  if (best < 0 || static_cast<size_t>(best) >= feeds.size()) return false;
  const double lambdaMm = MetresPerGigahertzWave * 1000 / page.frequencyGhz;
  const double across = page.widthMm / lambdaMm;
  const double gain = page.feeds.feeds[static_cast<size_t>(best)].total * std::pow(Pi * across, 2);

  report->frequencyGhz = page.frequencyGhz;
  SetAperturePlanes(OffsetDishPattern(feeds[static_cast<size_t>(best)].gains, dish, across, gain),
                    report);
  // Fifteen times the beamwidth of a uniformly lit mouth, 1.02 lambda / W.
  report->plotSpanDeg = static_cast<float>(std::min(15 * 1.02 / across * DegreesPerRadian, 180.0L));
  report->notes = {" with the " + feeds[static_cast<size_t>(best)].name + " feed"};
  report->offsetDish = page;
  return true;
}
