// SPDX-License-Identifier: GPL-2.0-or-later
// Noise figure from a hot/cold Y-factor measurement.
#pragma once

#include "calc/maths.h"

void CalcNoiseFigure();
Real TempToNoiseFigure(Real kelvin);
