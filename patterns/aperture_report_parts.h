// SPDX-License-Identifier: GPL-2.0-or-later
// What the aperture pages' reports share: their planes from the computed gains, and the
// feed's figures at the dish page's F/D.
#pragma once
#include <optional>

#include "patterns/aperture_reports.h"
#include "patterns/report.h"
#include "radiation/aperture.h"

// How far below the peak a plane's gain goes: aperture theory puts exact zeros where a
// real antenna has a little field (straight behind a horn, in the nulls), which have no
// decibels.
constexpr double PatternFloorBelowPeakDb = 80;

// The planes "E" and "H" in dBi from gains (power ratios), the peak gain, the method.
void SetAperturePlanes(const PlaneGains& gains, PatternReport* report);
// This antenna as the feed of a dish of dishFdRatio, its phase centres in mm at the
// wavelength given, its figures at the F/D it was designed for where it was.
FeedBlock FeedFigures(const PlaneGains& gains, float dishFdRatio, double wavelengthMm,
                      std::optional<float> designFOverD);
// A feed designed at feedGhz on the dish of the dish page (dishGhz, F/D, diameter in
// wavelengths): taken in wavelengths, its phase centre at the focus.
DishFeed FeedOnThisDish(const char* name, const PlaneGains& gains, float feedGhz, float dishGhz,
                        double fOverD, double diameterWavelengths);
// The aperture of a round mouth from a W2IMU horn's lengths in wavelengths.
PlaneGains W2imuGains(double diameterA, double diameterB, double lengthB, double stepAngleDeg);
// The report of a horn as a feed: its planes and its figures on a dish, at the dish page's
// F/D and at the F/D it was designed for where it was. False without a horn.
bool SetFeedReport(const std::optional<PageFeed>& horn, float dishFdRatio,
                   std::optional<float> designFOverD, PatternReport* report);
