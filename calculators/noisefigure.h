// SPDX-License-Identifier: GPL-2.0-or-later
// Noise figure from a hot/cold Y-factor measurement.
#pragma once

void CalcNoiseFigure();
long double TempToNoiseFigure(long double kelvin);
