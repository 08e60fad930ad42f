// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/feed.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;
using Complex = std::complex<double>;

}  // namespace

double PlaneValueAt(const std::vector<double>& thetaDeg, const std::vector<double>& values,
                    double thetaRad) {
  const double deg = thetaRad / Radian;
  auto upper = std::lower_bound(thetaDeg.begin(), thetaDeg.end(), deg);
  if (upper == thetaDeg.begin()) return values.front();
  if (upper == thetaDeg.end()) return values.back();
  const size_t i = static_cast<size_t>(upper - thetaDeg.begin());
  const double f = (deg - thetaDeg[i - 1]) / (thetaDeg[i] - thetaDeg[i - 1]);
  return values[i - 1] * (1 - f) + values[i] * f;
}

namespace {

// The integrals of the definitions by Simpson's rule over a fine grid, the patterns read
// between their samples.
constexpr int Steps = 2000;

struct Integrals {
  double power;   // int (A_E^2 + A_H^2) sin
  Complex field;  // int (A_E e^(j phi_E) + A_H e^(j phi_H))/2 tan(theta/2)
};

// With `referenceFromFocus` null, the field integral in phase (the phase centre at the focus,
// as the definition of the total takes it).
Integrals Integrate(const PlaneGains& feed, double upTo, const double* referenceFromFocus) {
  const double h = upTo / Steps;
  const bool phased = referenceFromFocus != nullptr;
  auto phaseOf = [&](const std::vector<double>& phase, double theta) {
    const double own = phase.empty() ? 0 : PlaneValueAt(feed.thetaDeg, phase, theta);
    return std::polar(1.0, own + 2 * Pi * *referenceFromFocus * std::cos(theta));
  };
  Integrals sum{0, 0};
  for (int i = 0; i <= Steps; ++i) {
    const double theta = i * h;
    const double w = (i == 0 || i == Steps) ? 1 : (i % 2 == 1 ? 4 : 2);
    const double ge = std::max(0.0, PlaneValueAt(feed.thetaDeg, feed.e, theta));
    const double gh = std::max(0.0, PlaneValueAt(feed.thetaDeg, feed.h, theta));
    sum.power += w * (ge + gh) * std::sin(theta);
    const Complex field = phased ? std::sqrt(ge) * phaseOf(feed.phaseE, theta) +
                                       std::sqrt(gh) * phaseOf(feed.phaseH, theta)
                                 : Complex(std::sqrt(ge) + std::sqrt(gh));
    sum.field += w * field / 2.0 * std::tan(theta / 2);
  }
  sum.power *= h / 3;
  sum.field *= h / 3;
  return sum;
}

}  // namespace

double DishHalfAngleRad(double fOverD) { return 2 * std::atan(1 / (4 * fOverD)); }

namespace {

double Cot2HalfAngle(double theta0) {
  const double cot = 1 / std::tan(theta0 / 2);
  return cot * cot;
}

// `whole`: the sphere's power integral, 4 for a pattern normalised as the definition asks;
// the field integral scales with its square root.
FeedEfficiency EfficiencyWithin(const PlaneGains& feed, double whole, double fOverD) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const Integrals dish = Integrate(feed, theta0, nullptr);
  FeedEfficiency f;
  f.fOverD = fOverD;
  f.spillover = dish.power / whole;
  f.total = Cot2HalfAngle(theta0) * std::norm(dish.field) * 4 / whole;
  f.illumination = f.total / f.spillover;
  return f;
}

double PhasedTotal(const PlaneGains& feed, double whole, double fOverD, double referenceFromFocus) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const Integrals dish = Integrate(feed, theta0, &referenceFromFocus);
  return Cot2HalfAngle(theta0) * std::norm(dish.field) * 4 / whole;
}

}  // namespace

double SphereIntegral(const PlaneGains& feed) { return Integrate(feed, Pi, nullptr).power; }

FeedEfficiency FeedEfficiencyAt(const PlaneGains& feed, double fOverD) {
  return EfficiencyWithin(feed, SphereIntegral(feed), fOverD);
}

std::vector<FeedEfficiency> FeedEfficiencySweep(const PlaneGains& feed) {
  const double whole = SphereIntegral(feed);
  const int first = static_cast<int>(std::lround(SweepFirstFOverD / SweepStepFOverD));
  const int leastLast = static_cast<int>(std::lround(SweepLeastLastFOverD / SweepStepFOverD));
  const int most = static_cast<int>(std::lround(SweepMostFOverD / SweepStepFOverD));
  std::vector<FeedEfficiency> sweep;
  double best = 0;
  for (int i = first; i <= most; ++i) {
    sweep.push_back(EfficiencyWithin(feed, whole, i * SweepStepFOverD));
    const double total = sweep.back().total;
    if (i >= leastLast && total < best) break;
    best = std::max(best, total);
  }
  return sweep;
}

namespace {

std::vector<FeedEfficiency>::const_iterator Best(const std::vector<FeedEfficiency>& sweep) {
  return std::max_element(
      sweep.begin(), sweep.end(),
      [](const FeedEfficiency& a, const FeedEfficiency& b) { return a.total < b.total; });
}

}  // namespace

double BestFOverD(const std::vector<FeedEfficiency>& sweep) { return Best(sweep)->fOverD; }

bool SweepStillRising(const std::vector<FeedEfficiency>& sweep) {
  return !sweep.empty() && Best(sweep) == sweep.end() - 1 &&
         sweep.back().fOverD > SweepMostFOverD - SweepStepFOverD / 2;
}

double TotalWithPhase(const PlaneGains& feed, double fOverD, double referenceFromFocus) {
  return PhasedTotal(feed, SphereIntegral(feed), fOverD, referenceFromFocus);
}

std::vector<DefocusPoint> DefocusCurve(const PlaneGains& feed, double fOverD, double phaseCentre) {
  const double whole = SphereIntegral(feed);
  std::vector<DefocusPoint> curve;
  for (int i = -DefocusStepsPerWavelength; i <= DefocusStepsPerWavelength; ++i) {
    const double offset = static_cast<double>(i) / DefocusStepsPerWavelength;
    curve.push_back({offset, PhasedTotal(feed, whole, fOverD, offset - phaseCentre)});
  }
  return curve;
}

EdgeTaper EdgeTaperAt(const PlaneGains& feed, double fOverD) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const double space = 20 * std::log10((1 + std::cos(theta0)) / 2);
  auto plane = [&](const std::vector<double>& g) {
    const double peak = *std::max_element(g.begin(), g.end());
    // A rim in a null of the pattern reads as the deepest figure that means anything.
    const double relative = std::max(PlaneValueAt(feed.thetaDeg, g, theta0) / peak, 1e-10);
    return 10 * std::log10(relative) + space;
  };
  return {plane(feed.e), plane(feed.h)};
}
