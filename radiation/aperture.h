// SPDX-License-Identifier: GPL-2.0-or-later
// The far fields of horn apertures, found by integrating the aperture field numerically,
// with the Huygens element factor (1 + cos theta) / 2 of a mouth whose magnetic field is that
// of a plane wave. Lengths are in wavelengths. A flare's phase error names its apex: a flare
// whose apex lies L behind a mouth w wide along the axis has the phase error w^2 / (8 L)
// (the quadratic term of the path at the mouth's edge, in wavelengths); the mouth's field
// lags by the exact path from the apex, sqrt(L^2 + x^2) - L, which the quadratic term
// overstates at the edge of a short, wide flare.
//
// The integrations run in double: their error is that of the quadrature, not the arithmetic,
// and in the browser the extended type is emulated in software.
#pragma once
#include <vector>

// Gain over isotropic (a power ratio) in the two principal planes, at the angles thetaDeg
// from the axis of the main beam, 0 to 180 degrees. The gain is the directivity found by
// integrating the pattern over the whole sphere. The phases are those of each plane's
// co-polar far field in radians about the centre of the mouth, unwrapped and 0 on the axis;
// empty for a pattern known by its gains alone (taken as in phase).
struct PlaneGains {
  std::vector<double> thetaDeg, e, h;
  std::vector<double> phaseE, phaseH;
};

// The sampling of the horns' patterns.
constexpr double ApertureStepDeg = 0.25;

// A rectangular mouth fed by the TE10 mode: cos(pi x / widthH) across the H plane, uniform
// across the E plane.
struct RectangularMouth {
  double widthH, heightE;           // wavelengths
  double phaseErrorH, phaseErrorE;  // wavelengths
};
PlaneGains RectangularMouthPattern(const RectangularMouth& mouth);

// A round mouth carrying the TE11 mode, and as much TM11 as `tmToTe` says: the TM11 field
// over the TE11 field, as amplitudes of the guide's modes with the field shapes below, and
// the phase between them (TM11 ahead of TE11).
struct RoundMouth {
  double diameter;    // wavelengths
  double phaseError;  // wavelengths
  double tmToTe = 0;
  double tmPhaseDeg = 0;
};
PlaneGains RoundMouthPattern(const RoundMouth& mouth);

// The cut-off zeros of the round guide's first two modes: J1'(x) = 0 for TE11, J1(x) = 0 for
// TM11; a mode's cut-off wavelength is pi D / x.
constexpr double Te11Zero = 1.8411837813406593;
constexpr double Tm11Zero = 3.8317059702075123;
