// Calculators 4 and 5: optimum-gain pyramidal and conical horns.
#pragma once
#include <cstdint>

// The ten results, numbered by their screen rows 18..27.
extern float HornResults[28];

void DesignOptimumHorn();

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

// Brings back the inputs of the current horn page (CurrentCalc 4 or 5) that lie where no
// entry can put them, so they can only come from a damaged configuration file: the gain into
// its limits, the frequency (and on the pyramidal page the width and height, which the
// waveguide check may move past their limits) into half the lower to twice the upper limit.
// True when the frequency changed.
bool KeepHornInputsInRange();

void ResetHorns();
