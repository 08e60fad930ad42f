// SPDX-License-Identifier: GPL-2.0-or-later
// The phase centres of fields whose centres are known: a source off the reference point, a
// mouth in phase, a flare with a small phase error (first order in the error), and a mouth
// lit by a spherical wave from a distant apex.
#include <gtest/gtest.h>

#include <cmath>

#include "radiation/aperture.h"
#include "radiation/phase_centre.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;

// G = 2 (n + 1) cos^n in front, with the phase of a point source z wavelengths along the
// axis from the reference point: 2 pi z (cos theta - 1).
PlaneGains DisplacedSource(int n, double z) {
  PlaneGains g;
  for (int i = 0; i <= 720; ++i) {
    const double theta = i * 0.25, c = std::cos(theta * Radian);
    g.thetaDeg.push_back(theta);
    g.e.push_back(theta <= 90 ? 2 * (n + 1) * std::pow(c, n) : 0);
    g.h.push_back(theta <= 90 ? 2 * (n + 1) * std::pow(c, n / 2) : 0);
    g.phaseE.push_back(2 * Pi * z * (c - 1));
    g.phaseH.push_back(2 * Pi * z * (c - 1));
  }
  return g;
}

// (Within 1e-5: the beam's edge lies between samples, its phase read linearly.)
TEST(RadiationPhaseCentre, ASourceOffTheReferencePointHasItsCentreWhereItIs) {
  for (double z : {-3.2, 0.0, 0.7}) {
    for (int n : {2, 12}) {
      SCOPED_TRACE(testing::Message() << "z " << z << " n " << n);
      const std::optional<PhaseCentres> c = FeedPhaseCentres(DisplacedSource(n, z));
      ASSERT_TRUE(c);
      EXPECT_NEAR(c->e, z, 1e-5);
      EXPECT_NEAR(c->h, z, 1e-5);
      EXPECT_NEAR(c->mean, z, 1e-5);
    }
  }
}

// A mouth in phase radiates a real field in its main lobe: its phase centre is the mouth's
// centre, in the aperture plane.
TEST(RadiationPhaseCentre, AMouthInPhaseHasItsCentreInItsPlane) {
  const PlaneGains mouths[] = {RoundMouthPattern({3, 0}), RoundMouthPattern({12, 0}),
                               RectangularMouthPattern({4, 3, 0, 0})};
  for (const PlaneGains& g : mouths) {
    const std::optional<PhaseCentres> c = FeedPhaseCentres(g);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->e, 0, 1e-6);
    EXPECT_NEAR(c->h, 0, 1e-6);
  }
}

// A uniform strip b wide with the small quadratic phase -2 pi t (2y / b)^2 radiates, to first
// order in t, F0 + j alpha F0'' / k^2 (alpha = 8 pi t / b^2, F0 the in-phase pattern,
// derivatives in u = sin theta), whose phase is alpha F0'' / (k^2 F0). For F0 = sin v / v,
// v = pi b u, that is 2 pi t R(v) with R = -1 - 2 cot(v) / v + 2 / v^2, R(0) = -1/3: the
// phase relative to the axis is 2 pi t (R(v) + 1/3), rising like 4 pi t v^2 / 45 from the axis,
// as the phase of a centre behind the mouth does.
TEST(RadiationPhaseCentre, ASmallEPlanePhaseErrorHasItsFirstOrderPhase) {
  const double b = 4, t = 0.01;
  const PlaneGains g = RectangularMouthPattern({2, b, 0, t});
  for (double thetaDeg : {3.0, 6.0, 9.0}) {
    SCOPED_TRACE(thetaDeg);
    const double v = Pi * b * std::sin(thetaDeg * Radian);
    const double expected = 2 * Pi * t * (-1 - 2 / (std::tan(v) * v) + 2 / (v * v) + 1.0 / 3);
    const double phase = g.phaseE[static_cast<size_t>(std::lround(thetaDeg / ApertureStepDeg))];
    // The second-order term is smaller by about the phase itself (a few hundredths).
    EXPECT_NEAR(phase, expected, 0.05 * std::fabs(expected));
  }
  const std::optional<PhaseCentres> c = FeedPhaseCentres(g);
  ASSERT_TRUE(c);
  EXPECT_LT(c->e, 0);  // behind the mouth, towards the apex
  // First order in t: twice the error moves the centre twice as far.
  const std::optional<PhaseCentres> twice =
      FeedPhaseCentres(RectangularMouthPattern({2, b, 0, 2 * t}));
  ASSERT_TRUE(twice);
  EXPECT_NEAR(twice->e / c->e, 2, 0.05);
}

// A mouth lit by a spherical wave from an apex L behind it: by stationary phase the field at
// theta comes from the point of the mouth the ray from the apex at theta crosses, with the
// phase 2 pi L (1 - cos theta): the phase centre is the apex, with the mouth's edge adding a
// ripple that shrinks as the mouth grows (here 40 wavelengths across, L = 50 wavelengths).
TEST(RadiationPhaseCentre, AMouthLitFromAFarApexHasItsCentreAtTheApex) {
  const double w = 40, apex = 50, phaseError = w * w / (8 * apex);
  const std::optional<PhaseCentres> c =
      FeedPhaseCentres(RectangularMouthPattern({w, w, phaseError, phaseError}));
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->e, -apex, 0.05 * apex);
  EXPECT_NEAR(c->h, -apex, 0.05 * apex);
}

// Every second sample of a horn's planes (half a degree apart instead of a quarter) gives
// the same phase centre within a hundredth of a wavelength.
TEST(RadiationPhaseCentre, TheCentreDoesNotDependOnTheAngularStep) {
  const PlaneGains horns[] = {RectangularMouthPattern({4.37, 3.58, 0.375, 0.25}),
                              RoundMouthPattern({2.2, 0.3})};
  for (const PlaneGains& fine : horns) {
    PlaneGains coarse;
    for (size_t i = 0; i < fine.thetaDeg.size(); i += 2) {
      coarse.thetaDeg.push_back(fine.thetaDeg[i]);
      coarse.e.push_back(fine.e[i]);
      coarse.h.push_back(fine.h[i]);
      coarse.phaseE.push_back(fine.phaseE[i]);
      coarse.phaseH.push_back(fine.phaseH[i]);
    }
    const std::optional<PhaseCentres> a = FeedPhaseCentres(fine), b = FeedPhaseCentres(coarse);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->e, b->e, 0.01);
    EXPECT_NEAR(a->h, b->h, 0.01);
  }
}

}  // namespace
