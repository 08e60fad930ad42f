// SPDX-License-Identifier: GPL-2.0-or-later
// What the aperture pages' reports share: their planes from the computed gains, and the
// feed's figures at the dish page's F/D.
#pragma once

#include "patterns/report.h"
#include "radiation/aperture.h"

// How far below the peak a plane's gain goes: aperture theory puts exact zeros where a
// real antenna has a little field (straight behind a horn, in the nulls), which have no
// decibels.
constexpr double PatternFloorBelowPeakDb = 80;

// The planes "E" and "H" in dBi from gains (power ratios), the peak gain, the method.
void SetAperturePlanes(const PlaneGains& gains, PatternReport* report);
// This antenna as the feed of a dish; the edge tapers are those of a dish of dishFdRatio.
FeedBlock FeedFigures(const PlaneGains& gains, float dishFdRatio);
// The aperture of a round mouth from a W2IMU horn's lengths in wavelengths.
PlaneGains W2imuGains(double diameterA, double diameterB, double lengthB, double stepAngleDeg);
