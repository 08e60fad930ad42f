// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/w2imu_modes.h"

#include <cmath>

#include "radiation/aperture.h"
#include "radiation/bessel.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Integral over 0..limit of f(rho) rho drho by Simpson's rule.
template <typename F>
double RadialIntegral(double limit, F f) {
  const int n = 400;
  const double h = limit / n;
  double sum = f(limit) * limit;
  for (int i = 1; i < n; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(i * h) * (i * h);
  return sum * h / 3;
}

// Propagation constant over the free-space one of a round guide's mode.
double GuideFactor(double zero, double diameter) {
  const double ratio = zero / (Pi * diameter);  // free-space over cut-off wavelength
  return ratio < 1 ? std::sqrt(1 - ratio * ratio) : 0;
}

}  // namespace

ModeContent DualModeContent(const DualModeHorn& horn) {
  const double a = horn.diameterA / 2, b = horn.diameterB / 2;
  if (GuideFactor(Tm11Zero, horn.diameterB) == 0) return {0, 0};
  // Over the angle, the field shapes of RoundMouth give these products (x and y parts
  // together, divided by pi / 2): TE11 with TE11 J0 J0 + J2 J2, TE11 with TM11 J0 J0 - J2 J2.
  auto te = [](double rho, double radius) { return Bessel012(Te11Zero * rho / radius); };
  auto tm = [](double rho, double radius) { return Bessel012(Tm11Zero * rho / radius); };
  const double onTe = RadialIntegral(a, [&](double rho) {
    const BesselJ012 p = te(rho, a), q = te(rho, b);
    return p.j0 * q.j0 + p.j2 * q.j2;
  });
  const double onTm = RadialIntegral(a, [&](double rho) {
    const BesselJ012 p = te(rho, a), q = tm(rho, b);
    return p.j0 * q.j0 - p.j2 * q.j2;
  });
  const double teNorm = RadialIntegral(b, [&](double rho) {
    const BesselJ012 q = te(rho, b);
    return q.j0 * q.j0 + q.j2 * q.j2;
  });
  const double tmNorm = RadialIntegral(b, [&](double rho) {
    const BesselJ012 q = tm(rho, b);
    return q.j0 * q.j0 + q.j2 * q.j2;
  });
  const double ratio = (onTm / tmNorm) / (onTe / teNorm);
  // TM11 has the smaller propagation constant: over length B its phase lags less, so it
  // comes out ahead of TE11 by the difference.
  const double drift =
      360 * horn.lengthB *
      (GuideFactor(Te11Zero, horn.diameterB) - GuideFactor(Tm11Zero, horn.diameterB));
  double phase = std::fmod(drift + (ratio < 0 ? 180 : 0), 360);
  return {std::fabs(ratio), phase};
}
