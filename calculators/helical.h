// SPDX-License-Identifier: GPL-2.0-or-later
// Calculator 6: the axial-mode helical antenna.
#pragma once

// The ten results, numbered by their screen rows 18..27.
extern float HelixResults[28];

void CalcHelical();

// a to the power b for a positive a, as exp(ln a x b), rounded to a Single.
float Power(float a, float b);
