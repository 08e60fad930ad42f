// SPDX-License-Identifier: GPL-2.0-or-later
// A dish receiving station as a whole: its gain with every loss, its noise temperature, G/T,
// and the noise rise it should show on the sun and the moon; and what a measured sun noise
// says of it. Pure functions of plain values.
#pragma once
#include <optional>

#include "calc/maths.h"

struct ReceiveSystemInputs {
  Real frequencyGhz;
  Real diameterM;           // an offset dish: its width
  Real beamwidth3DbDeg;     // the dish's -3 dB beamwidth
  Real apertureEfficiency;  // the feed's total efficiency on this dish
  Real spillover;           // the share of the feed's power that falls on the dish
  Real meshGainLossDb;      // 0 without a mesh
  Real meshGroundNoiseK;    // a 290 K ground's noise seen through the mesh; 0 without one
  Real receiverTempK;       // the receiver's system noise temperature at its input
  Real solarFluxSfu;        // at this frequency, in 1e-22 W m^-2 Hz^-1
  Real surfaceRmsMm;        // the reflector's RMS error from the true paraboloid
  Real feedLossDb;          // between the feed and the receiver's input
  Real groundK;
  Real skyK;
  std::optional<Real> measuredSunNoiseDb;  // the rise the station showed on the sun
};

struct ReceiveSystemFigures {
  Real gainDbi;  // with the feed's efficiency, the surface and the mesh
  Real ruzeLossDb, meshLossDb;
  Real antennaTempK;     // sky through the main beam, ground through the spillover, the mesh
  Real receiverAtFeedK;  // the feed loss and the receiver, referred to the feed
  Real systemTempK;      // at the feed
  Real gOverTDbPerK;
  Real sunBeamFactor;  // the sun's flux the beam takes in, of the whole (1 for a wide beam)
  Real sunRiseK, sunNoiseDb;
  Real moonRiseK, moonNoiseDb;
  std::optional<Real> gOverTFromSunDbPerK;  // what the measured sun noise implies
  std::optional<Real> efficiencyFromSun;    // the aperture efficiency that implies
};

// The sun's and the moon's discs seen from the earth, and the moon's brightness at
// microwave frequencies (Kraus, Radio Astronomy, ch. 8).
constexpr Real SunDiscDeg = 0.53L;
constexpr Real MoonDiscDeg = 0.52L;
constexpr Real MoonBrightnessK = 210.0L;
// Ruze's law holds for errors small against the wavelength; at a quarter wave the surface
// costs 43 dB (exp(-pi^2)) and the reflector no longer focuses.
constexpr Real LargestSurfaceRmsWavelengths = 0.25L;
// The reference temperature of a lossy line.
constexpr Real ReferenceTempK = 290.0L;

ReceiveSystemFigures ReceiveSystemOf(const ReceiveSystemInputs& in);

// The clear sky's noise towards the zenith: the cosmic background, the galaxy's synchrotron
// glow away from its plane, and the atmosphere's oxygen and water vapour.
Real ZenithSkyTempK(Real frequencyGhz);
