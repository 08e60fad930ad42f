// SPDX-License-Identifier: GPL-2.0-or-later
// The side view of the helix over its ground plane, with its dimension lines and captions.
#pragma once
#include <cstdint>

#include "calculators/result_list.h"

constexpr ListHeading HelicalDataHeading = {16, 17, "Helical data"};

// 48 x sin(5i degrees) rounded: one turn of the drawn helix, i = 0..71.
extern const int8_t HelixWave[72];

void DrawHelicalSketch();
