// SPDX-License-Identifier: GPL-2.0-or-later
// What a pattern point's far field says: its right- and left-hand circular parts, its axial
// ratio, and the standing-wave ratio of a feed impedance on a line.
#pragma once

#include "nec/output.h"

// A gain the field has none of (as the program prints it).
constexpr float NecNoGainDbi = -999.99f;
// The axial ratio of a linearly polarised field, which has no finite one.
constexpr float NecLinearAxialRatioDb = 99.0f;

struct CircularGains {
  float rightDbi, leftDbi;
};

// The total gain split into right- and left-hand circular parts (IEEE senses, for a wave
// travelling outwards; fields in the time convention exp(+j omega t)).
CircularGains CircularGainsOf(const NecPatternPoint& point);
// Major over minor axis of the polarisation ellipse, in dB (0 for circular).
float AxialRatioDb(const NecPatternPoint& point);
float Vswr(float resistanceOhm, float reactanceOhm, float referenceOhm);
