// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/dish_pattern.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;
// The fine angle steps cover the first dozen lobes of the far field, v = k R sin theta.
constexpr double FineLimit = 24 * Pi;

double FeedGainAt(const PlaneGains& feed, bool ePlane, double thetaRad) {
  const std::vector<double>& g = ePlane ? feed.e : feed.h;
  const double deg = thetaRad / Radian;
  auto upper = std::lower_bound(feed.thetaDeg.begin(), feed.thetaDeg.end(), deg);
  if (upper == feed.thetaDeg.begin()) return g.front();
  if (upper == feed.thetaDeg.end()) return g.back();
  const size_t i = static_cast<size_t>(upper - feed.thetaDeg.begin());
  const double f = (deg - feed.thetaDeg[i - 1]) / (feed.thetaDeg[i] - feed.thetaDeg[i - 1]);
  return std::max(0.0, g[i - 1] * (1 - f) + g[i] * f);
}

// The mouth's field in one plane, tabulated over the radius fraction.
struct RadialTable {
  std::vector<double> values;
  double At(double t) const {
    const double x = std::min(t, 1.0) * (values.size() - 1);
    const size_t i = std::min(static_cast<size_t>(x), values.size() - 2);
    const double f = x - i;
    return values[i] * (1 - f) + values[i + 1] * f;
  }
};

RadialTable Tabulate(const MouthIllumination& light, bool ePlane) {
  constexpr int N = 1024;
  RadialTable t;
  for (int i = 0; i <= N; ++i)
    t.values.push_back(light.feed == nullptr ? 1.0
                                             : MouthAmplitude(*light.feed, ePlane, light.fOverD,
                                                              static_cast<double>(i) / N));
  return t;
}

// The mouth's co-polar field projected onto one transverse axis: the integral across the
// mouth, along the other axis, of E(rho) = (fE + fH)/2 + (fE - fH)/2 cos 2phi, where phi is
// measured from the polarisation (the E plane). `along` says which axis the result runs
// along: the E plane's (true) or the H plane's.
std::vector<double> Projection(const RadialTable& fe, const RadialTable& fh, bool along, int m) {
  constexpr int Across = 64;
  std::vector<double> p(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) {
    const double x = (i + 0.5) / m, chord = std::sqrt(1 - x * x), h = chord / Across;
    double sum = 0;
    for (int k = 0; k <= Across; ++k) {
      const double y = k * h, rho2 = x * x + y * y, rho = std::sqrt(rho2);
      // cos 2phi with phi from the E plane's axis.
      const double c2 = rho2 > 0 ? (along ? (x * x - y * y) : (y * y - x * x)) / rho2 : 0;
      const double e = fe.At(rho), hh = fh.At(rho);
      const double w = (k == 0 || k == Across) ? 1 : (k % 2 == 1 ? 4 : 2);
      sum += w * ((e + hh) / 2 + (e - hh) / 2 * c2);
    }
    p[static_cast<size_t>(i)] = 2 * sum * h / 3;  // both halves of the chord
  }
  return p;
}

// The transform of an even projection at v = k R sin theta: 2 int_0^1 p(x) cos(v x) dx by
// the midpoint rule, the cosines by rotation, re-seeded now and then.
double Transform(const std::vector<double>& p, double v) {
  const int m = static_cast<int>(p.size());
  const std::complex<double> turn = std::polar(1.0, v / m);
  std::complex<double> at;
  double sum = 0;
  for (int i = 0; i < m; ++i) {
    if (i % 512 == 0) at = std::polar(1.0, v * (i + 0.5) / m);
    sum += p[static_cast<size_t>(i)] * at.real();
    at *= turn;
  }
  return 2 * sum / m;
}

}  // namespace

double MouthObliquity(double theta) {
  const double f = (1 + std::cos(theta)) / 2;
  return f * f;
}

double MouthAmplitude(const PlaneGains& feed, bool ePlane, double fOverD, double t) {
  const double psi = 2 * std::atan(t / (4 * fOverD));
  return std::sqrt(FeedGainAt(feed, ePlane, psi)) * (1 + std::cos(psi)) / 2;
}

std::vector<double> DishPatternAngles(double kr) {
  // The fine steps widen as theta grows (d theta = dv / (k R cos theta)); on a
  // small dish they would pass half a degree well before the dozen lobes are done, so the fine
  // steps end where the next would be wider than the coarse ones.
  std::vector<double> theta{0};
  constexpr double FineStep = Pi / 32, CoarseStep = 0.5 * Radian;
  for (double v = FineStep; v <= std::min(FineLimit, kr); v += FineStep) {
    const double next = std::asin(std::min(1.0, v / kr));
    if (next - theta.back() > CoarseStep) break;
    theta.push_back(next);
  }
  for (int i = static_cast<int>(theta.back() / CoarseStep) + 1; i <= 360; ++i)
    theta.push_back(i * CoarseStep);
  return theta;
}

PlaneGains DishPattern(const MouthIllumination& illumination, double diameterWavelengths,
                       double peakGain) {
  const RadialTable fe = Tabulate(illumination, true), fh = Tabulate(illumination, false);
  const double kr = Pi * diameterWavelengths;
  const std::vector<double> theta = DishPatternAngles(kr);

  // The midpoint rule keeps its error below half a percent while v / samples stays below
  // MostTurnPerSample. Near the axis 256 samples serve; far out as many as the highest v
  // needs, up to a limit beyond which the rim's term alone stands for the integral: for
  // large v, int_0^1 f(t) J_n(v t) t dt -> f(1) J_{n+1}(v) / v, so each plane's far field
  // is its rim amplitude times the uniform mouth's 2 pi J1(v) / v.
  constexpr double MostTurnPerSample = 0.3;
  constexpr int NearSamples = 256, MostFarSamples = 4096;
  const int farSamples =
      std::clamp(static_cast<int>(std::ceil(kr / MostTurnPerSample)), NearSamples, MostFarSamples);
  const double farLimit = farSamples * MostTurnPerSample;
  const std::vector<double> nearE = Projection(fe, fh, true, NearSamples),
                            nearH = Projection(fe, fh, false, NearSamples);
  std::vector<double> farE, farH;
  if (kr > FineLimit) {
    farE = Projection(fe, fh, true, farSamples);
    farH = Projection(fe, fh, false, farSamples);
  }
  const double onAxisE = Transform(nearE, 0), onAxisH = Transform(nearH, 0);

  PlaneGains g;
  for (double t : theta) {
    const double v = kr * std::sin(t);
    double e, h;
    if (v <= FineLimit || farE.empty()) {
      e = Transform(nearE, v), h = Transform(nearH, v);
    } else if (v <= farLimit) {
      e = Transform(farE, v), h = Transform(farH, v);
    } else {
      const double rim = 2 * Pi * std::sqrt(2 / (Pi * v)) * std::cos(v - 3 * Pi / 4) / v;
      e = fe.At(1) * rim, h = fh.At(1) * rim;
    }
    e /= onAxisE, h /= onAxisH;
    g.thetaDeg.push_back(t / Radian);
    g.e.push_back(peakGain * MouthObliquity(t) * e * e);
    g.h.push_back(peakGain * MouthObliquity(t) * h * h);
  }
  return g;
}
