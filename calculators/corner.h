// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector.
#pragma once
#include <cstdint>

void CalcCornerReflector();
void ActOnCornerKey(uint8_t ch, uint8_t scan);
// The value of row 17..25 for the design chosen: millimetres at the current wavelength for
// rows 17..23 (D, H, S, L, W, minimum and maximum S), the Vee angle and the gain after them.
float CornerRowResult(int16_t row);
