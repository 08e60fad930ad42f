// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/feed.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;

}  // namespace

double PlaneGainAt(const std::vector<double>& thetaDeg, const std::vector<double>& gain,
                   double thetaRad) {
  const double deg = thetaRad / Radian;
  auto upper = std::lower_bound(thetaDeg.begin(), thetaDeg.end(), deg);
  if (upper == thetaDeg.begin()) return gain.front();
  if (upper == thetaDeg.end()) return gain.back();
  const size_t i = static_cast<size_t>(upper - thetaDeg.begin());
  const double f = (deg - thetaDeg[i - 1]) / (thetaDeg[i] - thetaDeg[i - 1]);
  return gain[i - 1] * (1 - f) + gain[i] * f;
}

namespace {

// The integrals of the definitions by Simpson's rule over a fine grid, the patterns read
// between their samples.
constexpr int Steps = 2000;

struct Integrals {
  double power, field;  // int (A_E^2 + A_H^2) sin, int (A_E + A_H)/2 tan(theta/2)
};

Integrals Integrate(const PlaneGains& feed, double upTo) {
  const double h = upTo / Steps;
  Integrals sum{0, 0};
  for (int i = 0; i <= Steps; ++i) {
    const double theta = i * h;
    const double w = (i == 0 || i == Steps) ? 1 : (i % 2 == 1 ? 4 : 2);
    const double ge = std::max(0.0, PlaneGainAt(feed.thetaDeg, feed.e, theta));
    const double gh = std::max(0.0, PlaneGainAt(feed.thetaDeg, feed.h, theta));
    sum.power += w * (ge + gh) * std::sin(theta);
    sum.field += w * (std::sqrt(ge) + std::sqrt(gh)) / 2 * std::tan(theta / 2);
  }
  sum.power *= h / 3;
  sum.field *= h / 3;
  return sum;
}

}  // namespace

double DishHalfAngleRad(double fOverD) { return 2 * std::atan(1 / (4 * fOverD)); }

namespace {

// `whole`: the sphere's power integral, 4 for a pattern normalised as the definition asks;
// the field integral scales with its square root.
FeedEfficiency EfficiencyWithin(const PlaneGains& feed, double whole, double fOverD) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const Integrals dish = Integrate(feed, theta0);
  const double scale = 4 / whole;
  const double cot = 1 / std::tan(theta0 / 2);
  FeedEfficiency f;
  f.fOverD = fOverD;
  f.spillover = dish.power / whole;
  f.total = cot * cot * dish.field * dish.field * scale;
  f.illumination = f.total / f.spillover;
  return f;
}

}  // namespace

double PlanePowerOverSphere(const PlaneGains& feed) { return Integrate(feed, Pi).power; }

FeedEfficiency FeedEfficiencyAt(const PlaneGains& feed, double fOverD) {
  return EfficiencyWithin(feed, Integrate(feed, Pi).power, fOverD);
}

std::vector<FeedEfficiency> FeedEfficiencySweep(const PlaneGains& feed) {
  const double whole = Integrate(feed, Pi).power;
  std::vector<FeedEfficiency> sweep;
  for (int i = 25; i <= 100; ++i) sweep.push_back(EfficiencyWithin(feed, whole, i / 100.0));
  return sweep;
}

double BestFOverD(const std::vector<FeedEfficiency>& sweep) {
  return std::max_element(
             sweep.begin(), sweep.end(),
             [](const FeedEfficiency& a, const FeedEfficiency& b) { return a.total < b.total; })
      ->fOverD;
}

EdgeTaper EdgeTaperAt(const PlaneGains& feed, double fOverD) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const double space = 20 * std::log10((1 + std::cos(theta0)) / 2);
  auto plane = [&](const std::vector<double>& g) {
    const double peak = *std::max_element(g.begin(), g.end());
    // A rim in a null of the pattern reads as the deepest figure that means anything.
    const double relative = std::max(PlaneGainAt(feed.thetaDeg, g, theta0) / peak, 1e-10);
    return 10 * std::log10(relative) + space;
  };
  return {plane(feed.e), plane(feed.h)};
}
