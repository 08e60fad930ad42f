// SPDX-License-Identifier: GPL-2.0-or-later
// The sketches and result labels of the two horn pages.
#pragma once

#include <cstdint>

#include "calculators/result_list.h"

// The result rows 18..27: the label of each at this column, its value further on.
constexpr uint8_t HornLabelColumn = 2;
constexpr ListHeading HornDataHeading = {4, 17, "Horn data"};
// The label of result row 18..27 on one of the two pages.
const char* HornResultLabel(bool conical, int16_t row);

void DrawPyramidalHornSketch();
void DrawConicalHornSketch();
