// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/phase_centre.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;
// The beam the fit covers: down to 10 dB below the peak, as a power ratio.
constexpr double BeamEdgeRatio = 0.1;

}  // namespace

std::optional<double> PlanePhaseCentre(const std::vector<double>& thetaDeg,
                                       const std::vector<double>& gain,
                                       const std::vector<double>& phaseRad) {
  const size_t n = std::min({thetaDeg.size(), gain.size(), phaseRad.size()});
  if (n < 2) return std::nullopt;
  const double edge = *std::max_element(gain.begin(), gain.begin() + n) * BeamEdgeRatio;
  // The beam's samples, and the point where it falls to its edge, interpolated.
  struct Point {
    double theta, gain, phase;
  };
  std::vector<Point> beam;
  for (size_t i = 0; i < n; ++i) {
    if (gain[i] > edge) {
      beam.push_back({thetaDeg[i] * Radian, gain[i], phaseRad[i]});
      continue;
    }
    if (i > 0) {
      const double f = (gain[i - 1] - edge) / (gain[i - 1] - gain[i]);
      beam.push_back({(thetaDeg[i - 1] + f * (thetaDeg[i] - thetaDeg[i - 1])) * Radian, edge,
                      phaseRad[i - 1] + f * (phaseRad[i] - phaseRad[i - 1])});
    }
    break;
  }
  // The sum of the definition taken as the trapezoidal integral over the beam, so that it
  // does not depend on how finely the plane is sampled: each point weighted by
  // G sin(theta) and half the angle between its neighbours.
  std::vector<double> weights(beam.size());
  for (size_t i = 0; i < beam.size(); ++i) {
    const double before = beam[i > 0 ? i - 1 : i].theta;
    const double after = beam[i + 1 < beam.size() ? i + 1 : i].theta;
    weights[i] = beam[i].gain * std::sin(beam[i].theta) * (after - before) / 2;
  }
  double total = 0, meanCos = 0, meanPhase = 0;
  int weighted = 0;
  for (size_t i = 0; i < beam.size(); ++i) {
    total += weights[i];
    meanCos += weights[i] * std::cos(beam[i].theta);
    meanPhase += weights[i] * beam[i].phase;
    if (weights[i] > 0) ++weighted;
  }
  if (weighted < 2 || !(total > 0)) return std::nullopt;
  meanCos /= total;
  meanPhase /= total;
  // The slope of the phase against cos(theta) about the weighted means.
  double covariance = 0, variance = 0;
  for (size_t i = 0; i < beam.size(); ++i) {
    const double c = std::cos(beam[i].theta) - meanCos;
    covariance += weights[i] * c * (beam[i].phase - meanPhase);
    variance += weights[i] * c * c;
  }
  if (!(variance > 0)) return std::nullopt;
  return covariance / variance / (2 * Pi);
}

std::optional<PhaseCentres> FeedPhaseCentres(const PlaneGains& feed) {
  const std::optional<double> e = PlanePhaseCentre(feed.thetaDeg, feed.e, feed.phaseE);
  const std::optional<double> h = PlanePhaseCentre(feed.thetaDeg, feed.h, feed.phaseH);
  if (!e || !h) return std::nullopt;
  return PhaseCentres{*e, *h, (*e + *h) / 2};
}
