// SPDX-License-Identifier: GPL-2.0-or-later
// The dish of the page fed by the W2IMU horn that the W2IMU page's formulas design for its
// F/D (for an F/D outside the range that page takes, the horn for the nearest it does take),
// and every horn the pages hold on the same dish.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/maths.h"
#include "calc/params.h"
#include "calculators/dish.h"
#include "calculators/w2imu.h"
#include "patterns/aperture_report_parts.h"
#include "patterns/aperture_reports.h"
#include "radiation/dish_pattern.h"
#include "radiation/feed.h"
#include "radiation/figures.h"

bool DishReport(const DishResults& page, const FeedPages& feeds, PatternReport* report) {
  const double lambdaM = MetresPerGigahertzWave / page.frequencyGhz;
  const double diameterM = page.diameterM, fOverD = page.fdRatio;
  if (!(lambdaM > 0) || !(diameterM > 0) || !(fOverD > 0) ||
      !std::isfinite(lambdaM * diameterM * fOverD))
    return false;
  const float feedFd = std::clamp(page.fdRatio, ParamMin[W2imuFdLimit], ParamMax[W2imuFdLimit]);
  const W2imuFormula horn = DesignW2imuFormula(feedFd, static_cast<float>(lambdaM));
  const PlaneGains feed =
      W2imuGains(horn.diameterA, horn.diameterB, horn.lengthB, horn.stepAngleDeg);
  const FeedEfficiency efficiency = FeedEfficiencyAt(feed, fOverD);
  const double across = diameterM / lambdaM;
  const double gain = efficiency.total * std::pow(Pi * across, 2);

  report->frequencyGhz = page.frequencyGhz;
  SetAperturePlanes(DishPattern({&feed, fOverD}, across, gain), report);

  DishBlock dish;
  dish.feed = "W2IMU";
  dish.spillover = static_cast<float>(efficiency.spillover);
  dish.illumination = static_cast<float>(efficiency.illumination);
  dish.total = static_cast<float>(efficiency.total);
  dish.gainDbi = static_cast<float>(10 * std::log10(gain));
  for (const PatternPlane& plane : report->planes) {
    const std::optional<double> lobe = FirstSidelobeDb(plane.gainDbi);
    if (lobe && (!dish.firstSidelobeDb || *lobe > *dish.firstSidelobeDb))
      dish.firstSidelobeDb = static_cast<float>(*lobe);
  }
  if (feedFd != page.fdRatio) dish.feedDesignFOverD = feedFd;
  // The feed's mouth shadows the dish's centre.
  dish.blockageDiameterMm = static_cast<float>(horn.diameterB * lambdaM * 1000);
  dish.totalWithBlockage = static_cast<float>(BlockedTotal(feed, fOverD, horn.diameterB / across));
  const float ghz = page.frequencyGhz;
  dish.feeds.push_back(FeedOnThisDish("W2IMU", feed, ghz, ghz, fOverD, across));
  if (const std::optional<PageFeed> horn = PyramidalPageFeed(feeds.pyramidal))
    dish.feeds.push_back(
        FeedOnThisDish("pyramidal", horn->gains, horn->frequencyGhz, ghz, fOverD, across));
  if (const std::optional<PageFeed> horn = ConicalPageFeed(feeds.conical))
    dish.feeds.push_back(
        FeedOnThisDish("conical", horn->gains, horn->frequencyGhz, ghz, fOverD, across));
  report->dish = dish;
  // The main lobe and the first sidelobes over half the plot's width; where the planes have
  // none, fifteen times the beamwidth of a uniformly lit mouth, 1.02 lambda / D.
  double firstLobesEnd = 0;
  for (const PatternPlane& plane : report->planes)
    firstLobesEnd =
        std::max(firstLobesEnd, FirstSidelobeEndDeg(plane.thetaDeg, plane.gainDbi).value_or(0));
  const double span = firstLobesEnd > 0
                          ? 2 * firstLobesEnd
                          : 15 * 1.02 / across * static_cast<double>(DegreesPerRadian);
  report->plotSpanDeg = static_cast<float>(std::min(span, 180.0));
  char note[40];
  std::snprintf(note, sizeof note, " at 55 %%: %.2f dBi", static_cast<double>(page.gainDbi));
  report->notes = {note};
  return true;
}
