// SPDX-License-Identifier: GPL-2.0-or-later
// A feed on an offset dish: its pattern carried from the focus over the section onto the
// circular aperture (the rim's projection on the plane square to the axis), and the dish's
// far field from that aperture.
//
// The feed's phase centre is at the focus; its axis lies in the plane of symmetry at
// `feedAxisAngle` (OffsetGeometry's angles) and its E plane in the plane of symmetry. A ray at
// theta', phi' from the feed's axis reaches the surface at the distance rho and leaves it
// parallel to the axis; the aperture's element dA is rho^2 dOmega, so the aperture field is
// the feed's co-polar amplitude A_E(theta') cos^2 phi' + A_H(theta') sin^2 phi' over rho. The
// reflector's own change of the polarisation across an offset aperture is left out.
#pragma once
#include <vector>

#include "radiation/aperture.h"
#include "radiation/offset_geometry.h"

// As the prime-focus dish's: spillover the share of the feed's power the dish intercepts,
// total the aperture efficiency over the projected aperture pi (W / 2)^2,
//   |int E_a dA|^2 / (pi (W / 2)^2 int G dOmega),
// and illumination total / spillover.
struct OffsetEfficiency {
  double spillover, illumination, total;
};
OffsetEfficiency OffsetFeedEfficiency(const PlaneGains& feed, const OffsetGeometry& dish,
                                      double feedAxisAngle);

// The total against the feed's aim: the feed's axis turned from the bisector by -span..span
// in `steps` equal steps either side. `aim` is the angle between the line to the rim's
// bottom edge and the feed's axis (radians), the figure a builder sets.
struct AimEfficiency {
  double aim;
  OffsetEfficiency efficiency;
};
std::vector<AimEfficiency> OffsetAimSweep(const PlaneGains& feed, const OffsetGeometry& dish,
                                          double span, int steps);

// The dish's E-plane (the plane of symmetry) and H-plane gains, from 0 to 180 degrees about
// the paraboloid's axis, with the feed aimed along the bisector: the aperture W / lambda =
// widthWavelengths across, the peak gain `peakGain` (a power ratio), the Huygens factor.
PlaneGains OffsetDishPattern(const PlaneGains& feed, const OffsetGeometry& dish,
                             double widthWavelengths, double peakGain);
