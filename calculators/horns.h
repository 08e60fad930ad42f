// SPDX-License-Identifier: GPL-2.0-or-later
// Optimum-gain pyramidal and conical horns.
#pragma once
#include <cstdint>

// The ten results, numbered by their screen rows 18..27.
extern float HornResults[28];

void DesignOptimumPyramidalHorn();
void DesignOptimumConicalHorn();

// A length to the apex found by iteration, with the slant length that goes with it and the
// number of passes the iteration took. Lengths are in the unit of lambda.
struct HornApex {
  float Length, Slant;
  int Passes;
};
// E-plane length to the apex of the pyramidal horn for gain g and aperture height eh: the
// mouth's phase error a quarter wavelength.
HornApex PyramidalApex(float g, float eh, float lambda);
// Length to the apex of the conical horn for mouth diameter d: 0.382 wavelengths of phase
// error.
HornApex ConicalApex(float d, float lambda);

void ResetHorns();
