// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU dual-mode feed horn.
#pragma once
#include <cstdint>
#include <string>

extern const char* const W2imuSketchLabels[10];

// What the last design of the horn gave: the dimensions of the sketch in millimetres.
struct W2imuResults {
  float frequencyGhz;
  float fdRatio;  // the dish F/D the horn is designed for (0.55 for the scaled design)
  bool scaled;    // the published design scaled to the wavelength, not the formulas
  float flareAngleDeg;
  float diameterBMm, lengthBMm;  // the wide section whose open end is the mouth
  float diameterAMm, lengthAMm;  // the throat: the guide with the end cap and the probe
  float probeLengthMm, probePositionMm;
  bool operator==(const W2imuResults&) const = default;
};
const W2imuResults& LastW2imuResults();
// The F/D as the page and the file show it: two decimals, five characters wide.
std::string W2imuFdText(float fdRatio);

// The formula design for a dish of F/D fd (0.52..0.77), wavelength in metres: the lengths
// in wavelengths (diameter A as in the scaled design), the step angle in degrees.
struct W2imuFormula {
  float stepAngleDeg, diameterA, diameterB, lengthB;
};
W2imuFormula DesignW2imuFormula(float fd, float wavelength);

void DesignW2imuHorn(uint8_t mode);  // 2 = compute and show, 1 = compute only
void ActOnW2imuKey(uint8_t ch, uint8_t scan);

void ResetW2imu();
