// SPDX-License-Identifier: GPL-2.0-or-later
// Optimum-gain pyramidal and conical horns.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the last design of each horn gave: the inputs it was designed from, then the results
// in the order of the rows 18..27. Lengths in millimetres; S1 and S2 are the slant lengths of
// the sketch.
struct PyramidalHornResults {
  float frequencyGhz, requiredGainDbi;
  float guideWidthMm, guideHeightMm;
  float axialLengthMm;     // AL, the guide's end to the aperture
  float apertureWidthMm;   // HW, in the H plane
  float apertureHeightMm;  // EH, in the E plane
  float cornerLengthMm;    // CL, the slanted edge from the guide to the aperture's corner
  float slantS1Mm;         // the broad walls' height along their centre line
  float slantS2Mm;         // the narrow walls' height
  float hPlaneBeamwidthDeg, ePlaneBeamwidthDeg;
  float gainDbi;
  float phaseErrorDeg;  // across HW at the aperture
  bool operator==(const PyramidalHornResults&) const = default;
};
struct ConicalHornResults {
  float frequencyGhz, requiredGainDbi;
  float guideDiameterMm;
  float axialLengthMm;      // AL, the guide's end to the aperture
  float apexLengthMm;       // MA, the apex of the cone to the aperture
  float diameterMm;         // the aperture's diameter
  float developedAngleDeg;  // the sector of the flat sheet that rolls into the cone
  float slantS1Mm;          // the slant length from the guide to the aperture
  float slantS2Mm;          // the slant length from the apex to the aperture
  float hPlaneBeamwidthDeg, ePlaneBeamwidthDeg;
  float gainDbi;
  float flareAngleDeg;  // the cone's full angle FA
  bool operator==(const ConicalHornResults&) const = default;
};
const PyramidalHornResults& LastPyramidalHornResults();
const ConicalHornResults& LastConicalHornResults();
// The heading and rows 18..27 of the page's result list, as the design-data file holds them.
std::vector<std::string> PyramidalHornResultList(const PyramidalHornResults& results);
std::vector<std::string> ConicalHornResultList(const ConicalHornResults& results);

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
