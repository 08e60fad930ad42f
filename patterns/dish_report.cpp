// SPDX-License-Identifier: GPL-2.0-or-later
// The dish of the page fed by the W2IMU horn that the W2IMU page's formulas design for its
// F/D (for an F/D outside the range that page takes, the horn for the nearest it does take).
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

namespace {

// The F/D limits of the W2IMU page.
constexpr int W2imuFdParam = 17;

}  // namespace

bool DishReport(PatternReport* report) {
  const double lambdaM = Wavelength, diameterM = ParamValue[12];
  const double fOverD = ParamValue[DishFdRatioParam];
  if (!(lambdaM > 0) || !(diameterM > 0) || !(fOverD > 0) || !std::isfinite(diameterM * fOverD))
    return false;
  const float feedFd =
      std::clamp(ParamValue[DishFdRatioParam], ParamMin[W2imuFdParam], ParamMax[W2imuFdParam]);
  const W2imuFormula horn = DesignW2imuFormula(feedFd, Wavelength);
  const PlaneGains feed = W2imuGains(horn.diameterA, horn.diameterB, horn.lengthB);
  const FeedEfficiency efficiency = FeedEfficiencyAt(feed, fOverD);
  const double across = diameterM / lambdaM;
  const double gain = efficiency.total * std::pow(Pi * across, 2);

  report->calculator = "dish";
  report->title = "Parabolic dish";
  report->frequencyGhz = ParamValue[DishFrequencyParam];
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
  report->dish = dish;
  // Fifteen times the beamwidth of a uniformly lit mouth, 1.02 lambda / D, in whole degrees.
  report->plotSpanDeg = static_cast<float>(
      std::clamp(std::ceil(15 * 1.02 / across * DegreesPerRadian), 2.0L, 180.0L));
  char note[40];
  std::snprintf(note, sizeof note, " at 55 %%: %.2f dBi",
                static_cast<double>(ParamValue[DishGainParam]));
  report->notes = {note};
  return true;
}
