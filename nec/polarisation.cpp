// SPDX-License-Identifier: GPL-2.0-or-later
// With theta, phi and the outward radius a right-handed set, a right-hand circular wave is
// E (theta - j phi) / sqrt 2, so its part of a field is (E_theta + j E_phi) / sqrt 2, and the
// left-hand part (E_theta - j E_phi) / sqrt 2. Each part's share of the power is its share of
// the total gain.
#include "nec/polarisation.h"

#include <cmath>
#include <complex>

#include "calc/maths.h"

namespace {

using Field = std::complex<long double>;

Field Phasor(float magnitude, float phaseDeg) {
  return std::polar(static_cast<long double>(magnitude), phaseDeg * Pi / 180.0L);
}

struct Parts {
  long double right, left;  // magnitudes
};

Parts CircularParts(const NecPatternPoint& p) {
  const Field theta = Phasor(p.eThetaVPerM, p.eThetaPhaseDeg);
  const Field phi = Phasor(p.ePhiVPerM, p.ePhiPhaseDeg);
  const Field j(0.0L, 1.0L);
  return {std::abs(theta + j * phi) / std::sqrt(2.0L), std::abs(theta - j * phi) / std::sqrt(2.0L)};
}

float ShareOfGain(float totalDbi, long double part, long double whole) {
  if (part <= 0.0L || whole <= 0.0L) return NecNoGainDbi;
  return static_cast<float>(totalDbi + 10.0L * std::log10(part / whole));
}

}  // namespace

CircularGains CircularGainsOf(const NecPatternPoint& p) {
  const Parts parts = CircularParts(p);
  const long double whole = parts.right * parts.right + parts.left * parts.left;
  return {ShareOfGain(p.totalGainDbi, parts.right * parts.right, whole),
          ShareOfGain(p.totalGainDbi, parts.left * parts.left, whole)};
}

float AxialRatioDb(const NecPatternPoint& p) {
  const Parts parts = CircularParts(p);
  const long double minor = std::fabs(parts.right - parts.left);
  const long double major = parts.right + parts.left;
  if (minor * std::pow(10.0L, NecLinearAxialRatioDb / 20.0L) <= major) return NecLinearAxialRatioDb;
  return static_cast<float>(20.0L * std::log10(major / minor));
}

float Vswr(float resistanceOhm, float reactanceOhm, float referenceOhm) {
  const std::complex<long double> z(resistanceOhm, reactanceOhm);
  const long double gamma = std::abs((z - static_cast<long double>(referenceOhm)) /
                                     (z + static_cast<long double>(referenceOhm)));
  return static_cast<float>((1.0L + gamma) / (1.0L - gamma));
}
