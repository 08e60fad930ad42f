// SPDX-License-Identifier: GPL-2.0-or-later
// An antenna as the feed of a prime-focus dish, from its E- and H-plane patterns: with its
// phase centre at the focus, or with its phase, wherever it is placed.
#pragma once
#include <vector>

#include "radiation/aperture.h"

struct FeedEfficiency {
  double fOverD, spillover, illumination, total;
};

// A plane's value (feed.e, feed.h or a phase) at theta by linear interpolation between its
// samples, held at the first and last sample outside them; 0 where the plane has no values
// (a pattern without phases is in phase).
double PlaneValueAt(const std::vector<double>& thetaDeg, const std::vector<double>& values,
                    double thetaRad);
// int_0^pi (G_E + G_H) sin(theta) dtheta: 4 for gains that integrate to 4 pi over the sphere.
double SphereIntegral(const PlaneGains& feed);

// The dish's half angle seen from the focus.
double DishHalfAngleRad(double fOverD);

// Spillover: the part of the feed's power that falls on the dish. Total (the aperture
// efficiency without phase and cross-polar losses):
//   cot^2(theta0/2) (int_0^theta0 (A_E + A_H)/2 tan(theta/2) dtheta)^2
// with A the square roots of the gains, normalised so that the gain pattern
// cos^2(phi) A_E^2 + sin^2(phi) A_H^2 integrates to 4 pi. Illumination: total / spillover.
FeedEfficiency FeedEfficiencyAt(const PlaneGains& feed, double fOverD);

// The total with the centre of the dish in the feed's shadow: the field integral of the
// total without the rays that fall within blockedFraction of the dish's diameter about its
// centre (theta below 2 atan(blockedFraction / (4 F/D))), over the whole mouth's area.
double BlockedTotal(const PlaneGains& feed, double fOverD, double blockedFraction);

// The sweep: F/D from 0.25 in steps of 0.01 to 1.00 at least, and on until the total has
// passed its maximum, but not beyond 3.00 (a large horn's best F/D lies further out).
constexpr double SweepFirstFOverD = 0.25, SweepLeastLastFOverD = 1.00, SweepMostFOverD = 3.00;
constexpr double SweepStepFOverD = 0.01;
std::vector<FeedEfficiency> FeedEfficiencySweep(const PlaneGains& feed);
// The F/D of the sweep with the highest total efficiency.
double BestFOverD(const std::vector<FeedEfficiency>& sweep);
// True where the sweep ends at 3.00 with its total still rising: its best is no maximum.
bool SweepStillRising(const std::vector<FeedEfficiency>& sweep);

// The total efficiency with the feed's phase in the integral,
//   cot^2(theta0/2) |int_0^theta0 (A_E e^(j phi_E) + A_H e^(j phi_H))/2 tan(theta/2) dtheta|^2,
// phi_P = psi_P + 2 pi s cos(theta), with psi_P the plane's phase about the feed's reference
// point (the centre of its mouth) and s how far that point lies from the focus, in
// wavelengths, positive towards the dish. A feed whose phase centre lies z from its
// reference point has that centre at the focus with s = -z, and its mouth with s = 0.
double TotalWithPhase(const PlaneGains& feed, double fOverD, double referenceFromFocus);

// The total efficiency as the feed moves along the axis: its phase centre `offset`
// wavelengths from the focus (positive: towards the dish), from -1 to +1 in steps of 1/40.
struct DefocusPoint {
  double offset, total;
};
constexpr int DefocusStepsPerWavelength = 40;
std::vector<DefocusPoint> DefocusCurve(const PlaneGains& feed, double fOverD, double phaseCentre);

struct EdgeTaper {
  double eDb, hDb;
};
// The feed's gain at the dish's rim relative to its peak, with the space loss
// 20 log10((1 + cos theta0) / 2) of the longer path to the rim, per plane.
EdgeTaper EdgeTaperAt(const PlaneGains& feed, double fOverD);
