// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU dual-mode feed horn.
#pragma once
#include <cstdint>
#include <string>

extern float W2imuDims[9];  // 2..8, in wavelengths (entry 2: degrees / WavelengthMm)
extern std::string W2imuFdText;
extern const char* const W2imuSketchLabels[10];

void DesignW2imuHorn(uint8_t mode);  // 2 = compute and show, 1 = compute only
void ActOnW2imuKey(uint8_t ch, uint8_t scan);

void ResetW2imu();
