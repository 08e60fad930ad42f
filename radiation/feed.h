// SPDX-License-Identifier: GPL-2.0-or-later
// An antenna as the feed of a prime-focus dish, its phase centre at the focus, from its E-
// and H-plane patterns.
#pragma once
#include <vector>

#include "radiation/aperture.h"

struct FeedEfficiency {
  double fOverD, spillover, illumination, total;
};

// The gain of a plane (feed.e or feed.h) at theta by linear interpolation between its
// samples, held at the first and last sample outside them.
double PlaneGainAt(const std::vector<double>& thetaDeg, const std::vector<double>& gain,
                   double thetaRad);
// int_0^pi (G_E + G_H) sin(theta) dtheta: 4 for gains that integrate to 4 pi over the sphere.
double PlanePowerOverSphere(const PlaneGains& feed);

// The dish's half angle seen from the focus.
double DishHalfAngleRad(double fOverD);

// Spillover: the part of the feed's power that falls on the dish. Total (the aperture
// efficiency without phase and cross-polar losses):
//   cot^2(theta0/2) (int_0^theta0 (A_E + A_H)/2 tan(theta/2) dtheta)^2
// with A the square roots of the gains, normalised so that the gain pattern
// cos^2(phi) A_E^2 + sin^2(phi) A_H^2 integrates to 4 pi. Illumination: total / spillover.
FeedEfficiency FeedEfficiencyAt(const PlaneGains& feed, double fOverD);

// F/D from 0.25 to 1.00 in steps of 0.01.
std::vector<FeedEfficiency> FeedEfficiencySweep(const PlaneGains& feed);
// The F/D of the sweep with the highest total efficiency.
double BestFOverD(const std::vector<FeedEfficiency>& sweep);

struct EdgeTaper {
  double eDb, hDb;
};
// The feed's gain at the dish's rim relative to its peak, with the space loss
// 20 log10((1 + cos theta0) / 2) of the longer path to the rim, per plane.
EdgeTaper EdgeTaperAt(const PlaneGains& feed, double fOverD);
