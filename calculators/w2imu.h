// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU dual-mode feed horn.
#pragma once
#include <cstdint>
#include <string>

extern float W2imuDims[9];  // 2..8, in wavelengths (entry 2: degrees / WavelengthMm)
extern std::string W2imuFdText;
extern const char* const W2imuSketchLabels[10];

// The formula design for a dish of F/D fd (0.52..0.77), wavelength in metres: the lengths
// in wavelengths (diameter A as in the scaled design), the step angle in degrees.
struct W2imuFormula {
  float stepAngleDeg, diameterA, diameterB, lengthB;
};
W2imuFormula DesignW2imuFormula(float fd, float wavelength);

void DesignW2imuHorn(uint8_t mode);  // 2 = compute and show, 1 = compute only
void ActOnW2imuKey(uint8_t ch, uint8_t scan);

void ResetW2imu();
