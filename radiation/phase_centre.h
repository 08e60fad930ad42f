// SPDX-License-Identifier: GPL-2.0-or-later
// Where a feed's far field seems to come from: the point on its axis about which the phase
// of each principal plane is flattest over the plane's beam.
#pragma once
#include <optional>
#include <vector>

#include "radiation/aperture.h"

// A field whose phase centre lies z wavelengths along the axis from the point its phase is
// given about (positive towards the beam) has the phase psi0 + 2 pi z cos(theta). The plane's
// phase centre is the z of the least-squares fit of that to the phase (radians) over the
// samples from the axis to the first angle where the gain (linear) falls 10 dB below the
// plane's peak, each weighted by G(theta) sin(theta), the sum taken as the trapezoidal
// integral to that angle (interpolated between samples). Empty where fewer than two points of
// the beam carry weight.
std::optional<double> PlanePhaseCentre(const std::vector<double>& thetaDeg,
                                       const std::vector<double>& gain,
                                       const std::vector<double>& phaseRad);

// The phase centres of the E and H planes and their mean, in wavelengths from the point the
// phases are given about (the centre of the mouth).
struct PhaseCentres {
  double e, h, mean;
};
std::optional<PhaseCentres> FeedPhaseCentres(const PlaneGains& feed);
