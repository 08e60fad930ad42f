// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/offset_dish.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "radiation/dish_pattern.h"
#include "radiation/feed.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The feed's frame: its axis, and the unit vector square to it in the plane of symmetry (the
// E plane); the H plane's is the y axis.
struct FeedFrame {
  double ax, az, ex, ez;
};
FeedFrame FrameAt(double feedAxisAngle) {
  return {std::sin(feedAxisAngle), -std::cos(feedAxisAngle), std::cos(feedAxisAngle),
          std::sin(feedAxisAngle)};
}

// What the feed puts on the surface point above (x, y) of the aperture: the co-polar field
// amplitude over the distance (the aperture field) and the power per unit of solid angle
// over the distance squared (the power per unit of aperture area).
struct AtAperture {
  double field, power;
};
AtAperture FeedAt(const PlaneGains& feed, const OffsetGeometry& dish, const FeedFrame& frame,
                  double x, double y) {
  const double f = dish.focalLength;
  const double z = (x * x + y * y) / (4 * f);
  const double vx = x, vy = y, vz = z - f, rho = z + f;
  const double along = vx * frame.ax + vz * frame.az;
  const double acrossE = vx * frame.ex + vz * frame.ez;
  const double theta = std::acos(std::clamp(along / rho, -1.0, 1.0));
  const double side = acrossE * acrossE + vy * vy;
  const double cos2 = side > 0 ? acrossE * acrossE / side : 1;
  const double ge = std::max(0.0, PlaneValueAt(feed.thetaDeg, feed.e, theta));
  const double gh = std::max(0.0, PlaneValueAt(feed.thetaDeg, feed.h, theta));
  return {(std::sqrt(ge) * cos2 + std::sqrt(gh) * (1 - cos2)) / rho,
          (ge * cos2 + gh * (1 - cos2)) / (rho * rho)};
}

// The aperture's polar grid about the centre of the rim's projection, by the midpoint rule;
// the field is even in y, so the upper half is summed twice.
constexpr int RadialSteps = 128, AngularSteps = 128;

}  // namespace

OffsetEfficiency OffsetFeedEfficiency(const PlaneGains& feed, const OffsetGeometry& dish,
                                      double feedAxisAngle) {
  const FeedFrame frame = FrameAt(feedAxisAngle);
  const double r0 = dish.projectedRadius, dr = r0 / RadialSteps, dphi = Pi / AngularSteps;
  double field = 0, power = 0;
  for (int i = 0; i < RadialSteps; ++i) {
    const double r = (i + 0.5) * dr;
    for (int k = 0; k < AngularSteps; ++k) {
      const double phi = (k + 0.5) * dphi;
      const AtAperture a =
          FeedAt(feed, dish, frame, dish.centreFromAxis + r * std::cos(phi), r * std::sin(phi));
      field += a.field * r;
      power += a.power * r;
    }
  }
  const double element = 2 * dr * dphi;
  field *= element;
  power *= element;
  // int G dOmega over the sphere, the gain going as cos^2 phi' G_E + sin^2 phi' G_H.
  const double whole = Pi * SphereIntegral(feed);
  const double area = Pi * r0 * r0;
  OffsetEfficiency e;
  e.spillover = power / whole;
  e.total = field * field / (area * whole);
  e.illumination = e.total / e.spillover;
  return e;
}

std::vector<AimEfficiency> OffsetAimSweep(const PlaneGains& feed, const OffsetGeometry& dish,
                                          double span, int steps) {
  std::vector<AimEfficiency> sweep;
  for (int i = -steps; i <= steps; ++i) {
    const double turn = span * i / steps;
    sweep.push_back({dish.halfAngleVertical + turn,
                     OffsetFeedEfficiency(feed, dish, dish.feedAxisAngle + turn)});
  }
  return sweep;
}

namespace {

// The aperture field integrated across the aperture, along lines square to one axis: at m
// midpoints over the width 2R, centred on the projection's centre. `alongX`: the lines run
// along y, giving a function of x (the E plane's), else along x (the H plane's).
std::vector<double> Projection(const PlaneGains& feed, const OffsetGeometry& dish, bool alongX,
                               int m) {
  constexpr int Across = 64;
  const FeedFrame frame = FrameAt(dish.feedAxisAngle);
  const double r0 = dish.projectedRadius;
  std::vector<double> p(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i) {
    const double u = r0 * (-1 + (2.0 * i + 1) / m);
    const double chord = std::sqrt(std::max(0.0, r0 * r0 - u * u));
    const double h = 2 * chord / Across;
    double sum = 0;
    for (int k = 0; k <= Across; ++k) {
      const double w = (k == 0 || k == Across) ? 1 : (k % 2 == 1 ? 4 : 2);
      const double s = -chord + k * h;
      const double x = dish.centreFromAxis + (alongX ? u : s), y = alongX ? s : u;
      sum += w * FeedAt(feed, dish, frame, x, y).field;
    }
    p[static_cast<size_t>(i)] = sum * h / 3;
  }
  return p;
}

// |sum p(u) e^(j v u / R)| over the midpoints, the phase turned by rotation and re-seeded now
// and then.
double TransformMagnitude(const std::vector<double>& p, double v) {
  const int m = static_cast<int>(p.size());
  const double step = 2 * v / m;
  const std::complex<double> turn = std::polar(1.0, step);
  std::complex<double> at, sum;
  for (int i = 0; i < m; ++i) {
    if (i % 512 == 0) at = std::polar(1.0, -v + step * (i + 0.5));
    sum += p[static_cast<size_t>(i)] * at;
    at *= turn;
  }
  return std::abs(sum);
}

}  // namespace

PlaneGains OffsetDishPattern(const PlaneGains& feed, const OffsetGeometry& dish,
                             double widthWavelengths, double peakGain) {
  const double kr = Pi * widthWavelengths;
  // The phase may turn at most this much from one sample to the next.
  constexpr double MostTurnPerSample = 0.15;
  constexpr int FewestSamples = 256, MostSamples = 16384;
  const int m = std::clamp(static_cast<int>(std::ceil(2 * kr / MostTurnPerSample)), FewestSamples,
                           MostSamples);
  const std::vector<double> e = Projection(feed, dish, true, m),
                            h = Projection(feed, dish, false, m);
  const double onAxisE = TransformMagnitude(e, 0), onAxisH = TransformMagnitude(h, 0);
  PlaneGains g;
  for (double t : DishPatternAngles(kr)) {
    const double v = kr * std::sin(t);
    const double fe = TransformMagnitude(e, v) / onAxisE, fh = TransformMagnitude(h, v) / onAxisH;
    g.thetaDeg.push_back(t * 180 / Pi);
    g.e.push_back(peakGain * MouthObliquity(t) * fe * fe);
    g.h.push_back(peakGain * MouthObliquity(t) * fh * fh);
  }
  return g;
}
