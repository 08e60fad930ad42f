// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector.
#pragma once
#include <cstdint>

void CalcCornerReflector();
void ActOnCornerKey(uint8_t ch, uint8_t scan);
