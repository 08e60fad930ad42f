// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/offset_dish_feeds.h"

#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "calc/params.h"
#include "calculators/w2imu.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"
#include "radiation/offset_dish.h"

namespace {

// For power ratios, hence 10 and not 20: a ratio of 100 gives 20 dB.
float Decibels(double ratio) { return static_cast<float>(10 * std::log10(ratio)); }

}  // namespace

// The angles are in radians. Half angles of 42 and 38 degrees average 40, and 1 / (4 tan 20
// degrees) is about 0.69.
double EquivalentFOverD(const OffsetGeometry& dish) {
  const double half = (dish.halfAngleVertical + dish.halfAngleHorizontal) / 2;
  return 1 / (4 * std::tan(half / 2));
}

std::vector<OffsetFeed> OffsetDishFeedPatterns(const OffsetDishResults& dish) {
  std::vector<OffsetFeed> feeds;
  if (!dish.section) return feeds;
  const double lambdaM = MetresPerGigahertzWave / dish.frequencyGhz;
  const float equivalent = static_cast<float>(EquivalentFOverD(dish.geometry));
  // Without a finite, positive wavelength the W2IMU horn cannot be designed; the other two feeds
  // are still tried.
  if (lambdaM > 0 && std::isfinite(lambdaM)) {
    const float fd = std::clamp(equivalent, ParamMin[W2imuFdLimit], ParamMax[W2imuFdLimit]);
    const W2imuFormula horn = DesignW2imuFormula(fd, static_cast<float>(lambdaM));
    feeds.push_back({"W2IMU", dish.frequencyGhz,
                     W2imuGains(horn.diameterA, horn.diameterB, horn.lengthB, horn.stepAngleDeg)});
  }
  // A horn without a pattern is skipped, so a feed's index depends on which ones are present.
  for (const auto& [name, horn] : {std::pair{"pyramidal", PyramidalPageFeed(dish.pyramidalHorn)},
                                   std::pair{"conical", ConicalPageFeed(dish.conicalHorn)}}) {
    if (horn) feeds.push_back({name, horn->frequencyGhz, horn->gains});
  }
  return feeds;
}

// found.feeds grows in step with the list from OffsetDishFeedPatterns, so `best` indexes both.
// OffsetDishReport builds that list again and uses the stored index on it, so the order must stay
// the same for the same results.
OffsetFeedsOnDish FindOffsetDishFeeds(const OffsetDishResults& page) {
  OffsetFeedsOnDish found;
  const OffsetGeometry& dish = page.geometry;
  const double frequencyGhz = page.frequencyGhz;
  // The dish's width in wavelengths: 600 mm at 10 GHz is about 20, and (20 pi) squared is about
  // 3950, or 36 dBi at full efficiency.
  const double across = page.widthMm * frequencyGhz / (MetresPerGigahertzWave * 1000);
  const double fullGain = std::pow(Pi * across, 2);
  const std::vector<OffsetFeed> feeds = OffsetDishFeedPatterns(page);
  for (const OffsetFeed& feed : feeds) {
    const OffsetEfficiency e = OffsetFeedEfficiency(feed.gains, dish, dish.feedAxisAngle);
    OffsetFeedFigures f;
    f.feed = feed.name;
    f.frequencyGhz = feed.frequencyGhz;
    // Compared as Singles, the precision the feed's frequency is held in.
    f.scaled = feed.frequencyGhz != static_cast<float>(frequencyGhz);
    f.spillover = static_cast<float>(e.spillover);
    f.illumination = static_cast<float>(e.illumination);
    f.total = static_cast<float>(e.total);
    f.gainDbi = Decibels(e.total * fullGain);
    found.feeds.push_back(f);
    // The strict comparison keeps the earlier feed on a tie.
    if (found.best < 0 || f.total > found.feeds[static_cast<size_t>(found.best)].total)
      found.best = static_cast<int>(found.feeds.size() - 1);
  }
  // With no feed at all, best stays negative and the aim curve stays empty. The sweep's aims are
  // in radians and are stored in degrees.
  if (found.best >= 0) {
    const double degree = Pi / 180;
    for (const AimEfficiency& a : OffsetAimSweep(feeds[static_cast<size_t>(found.best)].gains, dish,
                                                 OffsetAimSpanDeg * degree, OffsetAimSpanDeg))
      found.aimCurve.push_back(
          {static_cast<float>(a.aim / degree), static_cast<float>(a.efficiency.total)});
  }
  return found;
}
