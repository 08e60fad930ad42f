// SPDX-License-Identifier: GPL-2.0-or-later
// The block diagram of the hot/cold measurement and the captions of the result list.
#pragma once
#include <cstdint>

#include "calc/format.h"
#include "calculators/result_list.h"

// Result rows 21..27: label at column 12, value at column 30 in its format.
constexpr uint8_t NoiseFigureLabelColumn = 12, NoiseFigureValueColumn = 30;
constexpr ListHeading SystemDataHeading = {20, 20, "System data"};
extern const char* const NoiseFigureLabels[7];
extern const NumberFormat NoiseFigureResultFormats[7];

void DrawNoiseFigureDiagram();
