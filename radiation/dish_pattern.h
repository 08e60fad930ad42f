// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern of a prime-focus dish: the feed's pattern falls on the paraboloid and leaves its
// mouth as a plane wave, each ray weakened by the space loss of its path from the focus.
#pragma once

#include <vector>

#include "radiation/aperture.h"

// The field over the dish's mouth at radius fraction t (0 at the centre, 1 at the rim) from
// the feed's E- or H-plane gain, amplitude only:
//   sqrt(G(psi)) (1 + cos psi) / 2,  psi = 2 atan(t / (4 F/D)).
double MouthAmplitude(const PlaneGains& feed, bool ePlane, double fOverD, double t);

// Any polarisation-preserving illumination of a round mouth: its amplitude across the mouth
// in the E plane and in the H plane, at the radius fraction t; between the planes it goes as
// cos^2 phi and sin^2 phi.
struct MouthIllumination {
  const PlaneGains* feed = nullptr;  // the feed's patterns, or null for a uniform mouth
  double fOverD = 0.5;
};

// The angles (radians, 0 to pi) a mouth kr = pi D / lambda across is sampled at: v = kr sin
// theta in steps of pi / 32 over the first dozen lobes, then every half degree.
std::vector<double> DishPatternAngles(double kr);

// The far field's obliquity ((1 + cos theta) / 2)^2 of a mouth lit by a plane wave, in power.
double MouthObliquity(double theta);

// The dish's E- and H-plane gains for a dish diameterWavelengths across with peak gain
// `peakGain` (a power ratio), with the Huygens element factor, from 0 to 180 degrees. The
// angles are fine enough near the axis to resolve the main lobe and the first sidelobes (a
// few hundredths of the beamwidth), and never more than half a degree apart.
PlaneGains DishPattern(const MouthIllumination& illumination, double diameterWavelengths,
                       double peakGain);
