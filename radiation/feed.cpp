// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/feed.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;
using Complex = std::complex<double>;

// Reads the planes between their samples by linear interpolation, at angles that only rise.
class PlaneReader {
 public:
  explicit PlaneReader(const std::vector<double>& thetaDeg) : thetaDeg_(thetaDeg) {}
  void MoveTo(double thetaRad) {
    const double deg = thetaRad / Radian;
    while (upper_ < thetaDeg_.size() && thetaDeg_[upper_] < deg) ++upper_;
    if (upper_ == 0 || upper_ == thetaDeg_.size()) {
      below_ = upper_ == 0 ? 0 : thetaDeg_.size() - 1;
      fraction_ = 0;
      return;
    }
    below_ = upper_ - 1;
    fraction_ = (deg - thetaDeg_[below_]) / (thetaDeg_[upper_] - thetaDeg_[below_]);
  }
  double Of(const std::vector<double>& values) const {
    if (values.empty()) return 0;  // a plane without phases: in phase
    if (fraction_ == 0) return values[below_];
    return values[below_] * (1 - fraction_) + values[upper_] * fraction_;
  }

 private:
  const std::vector<double>& thetaDeg_;
  size_t upper_ = 0, below_ = 0;
  double fraction_ = 0;
};

}  // namespace

double PlaneValueAt(const std::vector<double>& thetaDeg, const std::vector<double>& values,
                    double thetaRad) {
  PlaneReader reader(thetaDeg);
  reader.MoveTo(thetaRad);
  return reader.Of(values);
}

namespace {

// The integrals of the definitions by Simpson's rule over a fine grid, the patterns read
// between their samples.
constexpr int Steps = 2000;

struct Integrals {
  double power = 0;    // int (A_E^2 + A_H^2) sin
  double inPhase = 0;  // int (A_E + A_H)/2 tan(theta/2)
  // With the planes' phases: each point's share of int (A_E e^(j psi_E) + A_H e^(j psi_H))/2
  // tan(theta/2), and its cos(theta), for the field with the reference point s from the focus.
  std::vector<Complex> phasedTerms;
  std::vector<double> cosine;

  Complex PhasedField(double referenceFromFocus) const {
    Complex sum = 0;
    for (size_t i = 0; i < phasedTerms.size(); ++i)
      sum += phasedTerms[i] * std::polar(1.0, 2 * Pi * referenceFromFocus * cosine[i]);
    return sum;
  }
};

Integrals Integrate(const PlaneGains& feed, double from, double upTo, bool phased) {
  const double h = (upTo - from) / Steps;
  PlaneReader reader(feed.thetaDeg);
  Integrals sum;
  for (int i = 0; i <= Steps; ++i) {
    const double theta = from + i * h;
    const double w = ((i == 0 || i == Steps) ? 1 : (i % 2 == 1 ? 4 : 2)) * h / 3;
    reader.MoveTo(theta);
    const double ae = std::sqrt(std::max(0.0, reader.Of(feed.e)));
    const double ah = std::sqrt(std::max(0.0, reader.Of(feed.h)));
    const double tan = std::tan(theta / 2);
    sum.power += w * (ae * ae + ah * ah) * std::sin(theta);
    sum.inPhase += w * (ae + ah) / 2 * tan;
    if (phased) {
      sum.phasedTerms.push_back(
          w * (std::polar(ae, reader.Of(feed.phaseE)) + std::polar(ah, reader.Of(feed.phaseH))) /
          2.0 * tan);
      sum.cosine.push_back(std::cos(theta));
    }
  }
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
  const Integrals dish = Integrate(feed, 0, theta0, false);
  FeedEfficiency f;
  f.fOverD = fOverD;
  f.spillover = dish.power / whole;
  f.total = Cot2HalfAngle(theta0) * dish.inPhase * dish.inPhase * 4 / whole;
  f.illumination = f.total / f.spillover;
  return f;
}

// The phased total of a dish of half angle theta0 from its integrals.
double PhasedTotal(const Integrals& dish, double theta0, double whole, double referenceFromFocus) {
  return Cot2HalfAngle(theta0) * std::norm(dish.PhasedField(referenceFromFocus)) * 4 / whole;
}

}  // namespace

double SphereIntegral(const PlaneGains& feed) { return Integrate(feed, 0, Pi, false).power; }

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

double BlockedTotal(const PlaneGains& feed, double fOverD, double blockedFraction) {
  const double theta0 = DishHalfAngleRad(fOverD);
  const double shadow = 2 * std::atan(blockedFraction / (4 * fOverD));
  if (!(shadow < theta0)) return 0;
  const Integrals dish = Integrate(feed, shadow, theta0, false);
  return Cot2HalfAngle(theta0) * dish.inPhase * dish.inPhase * 4 / SphereIntegral(feed);
}

double TotalWithPhase(const PlaneGains& feed, double fOverD, double referenceFromFocus) {
  const double theta0 = DishHalfAngleRad(fOverD);
  return PhasedTotal(Integrate(feed, 0, theta0, true), theta0, SphereIntegral(feed),
                     referenceFromFocus);
}

std::vector<DefocusPoint> DefocusCurve(const PlaneGains& feed, double fOverD, double phaseCentre) {
  const double theta0 = DishHalfAngleRad(fOverD), whole = SphereIntegral(feed);
  const Integrals dish = Integrate(feed, 0, theta0, true);
  std::vector<DefocusPoint> curve;
  for (int i = -DefocusStepsPerWavelength; i <= DefocusStepsPerWavelength; ++i) {
    const double offset = static_cast<double>(i) / DefocusStepsPerWavelength;
    curve.push_back({offset, PhasedTotal(dish, theta0, whole, offset - phaseCentre)});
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
