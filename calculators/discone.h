// SPDX-License-Identifier: GPL-2.0-or-later
// The discone antenna.
#pragma once

#include <cstdint>

void DrawDisconeSketch();
void CalcDiscone();
// The dimension of row 21..26 (H, S, L, W, A, B) in millimetres at the current wavelength.
float DisconeDimension(int16_t row);
