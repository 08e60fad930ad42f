// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/aperture_report_parts.h"

#include <algorithm>
#include <cmath>

#include "radiation/feed.h"
#include "radiation/w2imu_modes.h"

namespace {

PatternPlane Plane(const char* name, const PlaneGains& gains, const std::vector<double>& g,
                   double peak) {
  PatternPlane plane;
  plane.name = name;
  const double floor = peak * std::pow(10.0, -PatternFloorBelowPeakDb / 10);
  for (size_t i = 0; i < g.size(); ++i) {
    plane.thetaDeg.push_back(static_cast<float>(gains.thetaDeg[i]));
    plane.gainDbi.push_back(static_cast<float>(10 * std::log10(std::max(g[i], floor))));
  }
  return plane;
}

}  // namespace

void SetAperturePlanes(const PlaneGains& gains, PatternReport* report) {
  const double peak = std::max(*std::max_element(gains.e.begin(), gains.e.end()),
                               *std::max_element(gains.h.begin(), gains.h.end()));
  report->method = "aperture integration";
  report->gainDbi = static_cast<float>(10 * std::log10(peak));
  report->planes = {Plane("E", gains, gains.e, peak), Plane("H", gains, gains.h, peak)};
}

FeedBlock FeedFigures(const PlaneGains& gains, float dishFdRatio) {
  FeedBlock feed;
  feed.fOverDOfDish = dishFdRatio;
  const EdgeTaper taper = EdgeTaperAt(gains, feed.fOverDOfDish);
  feed.edgeTaperEDb = static_cast<float>(taper.eDb);
  feed.edgeTaperHDb = static_cast<float>(taper.hDb);
  const std::vector<FeedEfficiency> sweep = FeedEfficiencySweep(gains);
  for (const FeedEfficiency& f : sweep)
    feed.efficiency.push_back({static_cast<float>(f.fOverD), static_cast<float>(f.spillover),
                               static_cast<float>(f.illumination), static_cast<float>(f.total)});
  feed.bestFOverD = static_cast<float>(BestFOverD(sweep));
  return feed;
}

PlaneGains W2imuGains(double diameterA, double diameterB, double lengthB, double stepAngleDeg) {
  const ModeContent modes = DualModeContent({diameterA, diameterB, lengthB, stepAngleDeg});
  return RoundMouthPattern({diameterB, 0, modes.tmToTe, modes.tmPhaseDeg});
}
