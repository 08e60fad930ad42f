// SPDX-License-Identifier: GPL-2.0-or-later
// The horns' far fields against textbook results: the optimum-gain horn worked in the
// textbook, the universal patterns of a flare's phase error, the closed forms of mouths
// without phase error, and the aperture formula's directivity.
#include <gtest/gtest.h>

#include <cmath>

#include "radiation/aperture.h"
#include "radiation/bessel.h"
#include "radiation/figures.h"
#include "radiation/w2imu_modes.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

double Db(double ratio) { return 10 * std::log10(ratio); }

size_t SampleAt(double thetaDeg) {
  return static_cast<size_t>(std::lround(thetaDeg / ApertureStepDeg));
}

std::vector<float> DbPlane(const PlaneGains& g, bool e) {
  std::vector<float> out;
  for (double v : e ? g.e : g.h) out.push_back(static_cast<float>(Db(std::max(v, 1e-30))));
  return out;
}

std::vector<float> Angles(const PlaneGains& g) {
  return std::vector<float>(g.thetaDeg.begin(), g.thetaDeg.end());
}

TEST(RadiationBessel, AgreesWithTheTables) {
  // Abramowitz and Stegun, table 9.1 (and J2 = 2 J1 / x - J0).
  struct Case {
    double x, j0, j1, j2;
  } cases[] = {
      {0.0, 1.0, 0.0, 0.0},
      {0.1, 0.9975015621, 0.0499375260, 0.0012489587},  // the series
      {5.0, -0.1775967713, -0.3275791376, 0.0465651163},
      {10.0, -0.2459357645, 0.0434727462, 0.2546303137},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const BesselJ012 j = Bessel012(c.x);
    EXPECT_NEAR(j.j0, c.j0, 1e-9);
    EXPECT_NEAR(j.j1, c.j1, 1e-9);
    EXPECT_NEAR(j.j2, c.j2, 1e-9);
  }
}

// The textbook's optimum pyramidal horn for 22.6 dBi at 11 GHz from WR-90 (a = 0.9 in,
// b = 0.4 in, lambda = 2.7254 cm). Its design equations, solved by hand: chi = 11.1157,
// rho_e = chi lambda = 11.116 lambda, rho_h = G0^2 lambda / (8 pi^3 chi) = 12.010 lambda,
// a1 = sqrt(3 lambda rho_h) = 6.0024 lambda (6.44 in), b1 = sqrt(2 lambda rho_e) = 4.7150
// lambda (5.06 in). The axial distances to the apexes, sqrt(rho^2 - (side/2)^2), are
// 10.863 and 11.629 lambda, so the phase errors are t = b1^2 / (8 rho1) = 0.2558 and
// s = a1^2 / (8 rho2) = 0.3873. Integrated over the sphere its pattern must give the gain
// it was designed for, which assumes the optimum horn's 51 % aperture efficiency.
TEST(RadiationHorns, TheTextbooksOptimumHornHasItsDesignGain) {
  const PlaneGains g = RectangularMouthPattern({6.0024, 4.7150, 0.3873, 0.2558});
  EXPECT_NEAR(Db(g.e[0]), 22.6, 0.1);
  EXPECT_EQ(g.e[0], g.h[0]);
  // Its E-plane phase error shows as a first sidelobe well above the -13.3 dB of a uniform
  // mouth in phase (the universal pattern for t = 1/4 has its first maximum near -10 dB);
  // the H plane's tapered mouth keeps its sidelobes far lower.
  const std::optional<double> lobeE = FirstSidelobeDb(DbPlane(g, true));
  const std::optional<double> lobeH = FirstSidelobeDb(DbPlane(g, false));
  ASSERT_TRUE(lobeE && lobeH);
  EXPECT_GT(*lobeE, -13.3);
  EXPECT_LT(*lobeH, *lobeE - 10);
}

// The E plane of a flare with phase error t = 1/4: with v = y sqrt(2 / (lambda rho1)) the
// mouth spans v = -1..1 and the field at sin(theta) = v0 lambda / b is
//   |int_{-1-v0}^{1-v0} exp(-j pi/2 u^2) du| = |C(1-v0) - C(-1-v0) - j (S(1-v0) - S(-1-v0))|.
// From the Fresnel integrals' table (C(1) = 0.779893, S(1) = 0.438259, C(2) = 0.488253,
// S(2) = 0.343416, C(3) = 0.605721, S(3) = 0.496313): on the axis 4 (C(1)^2 + S(1)^2) =
// 3.20122; at v0 = 1, C(2)^2 + S(2)^2 = 0.356325, -9.535 dB; at v0 = 2,
// (C(3) - C(1))^2 + (S(3) - S(1))^2 = 0.033706, -19.776 dB. The Huygens factor at 2 degrees
// adds 20 log10((1 + cos 2) / 2) = -0.0026 dB. The mouth's height puts v0 at 2 degrees: a
// mouth 29 to 57 wavelengths high, where the exact path from the apex differs from its
// quadratic term by at most b^4 / (128 L^3) = 4 t^3 / b^2, under 1e-4 of a cycle.
TEST(RadiationHorns, TheEPlaneFollowsTheUniversalPatternOfItsPhaseError) {
  struct Case {
    double v0, expectedDb;
  } cases[] = {{1, -9.535 - 0.0026}, {2, -19.776 - 0.0026}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v0);
    const double height = c.v0 / std::sin(2 * Pi / 180);
    const PlaneGains g = RectangularMouthPattern({2, height, 0, 0.25});
    EXPECT_NEAR(Db(g.e[SampleAt(2)] / g.e[0]), c.expectedDb, 0.01);
  }
}

// The H plane of a mouth in phase: cos(pi x / a) across it gives
//   F(X) / F(0) = cos X / (1 - (2X / pi)^2),  X = pi a sin(theta) / lambda,
// which is 1/sqrt 2 at X = 1.8667 and has its first sidelobe, between the nulls at 3 pi / 2
// and 5 pi / 2, at X = 6.0 with 0.0707 (-23.0 dB). For a = 10 lambda the half-power angle is
// asin(1.8667 / (10 pi)) = 3.4065 degrees: a width of 6.813 degrees.
TEST(RadiationHorns, TheHPlaneOfAMouthInPhaseIsTheCosineTapersPattern) {
  const PlaneGains g = RectangularMouthPattern({10, 2, 0, 0});
  const std::optional<double> width = BeamWidthDeg(Angles(g), DbPlane(g, false), 3);
  ASSERT_TRUE(width);
  EXPECT_NEAR(*width, 6.813, 0.03);
  const std::optional<double> lobe = FirstSidelobeDb(DbPlane(g, false));
  ASSERT_TRUE(lobe);
  EXPECT_NEAR(*lobe, -23.0, 0.15);
}

// Where the aperture formula applies (a large mouth in phase), the pattern's integral over
// the sphere gives its directivity, 4 pi A / lambda^2 times the taper's efficiency:
// - TE10 over a x b: |int cos|^2 / (A int cos^2) = (2a/pi)^2 / (a^2/2) = 8 / pi^2;
// - TE11 over a round mouth of radius a, Ex = (J0(t) + J2(t) cos 2phi) / 2,
//   Ey = J2(t) sin 2phi / 2, t = 1.8412 rho / a: int Ex dA = pi a^2 J1(1.8412) / 1.8412 =
//   0.99283 a^2, and int |E|^2 dA = (pi/2)(a^2/2)(J0^2 + J1^2 + J2^2 - J1 J3) at 1.8412 =
//   (pi/4)(0.43827 + 0.03879) a^2 = 0.374688 a^2, so the efficiency is
//   0.98571 / (pi 0.374688) = 0.8374.
TEST(RadiationHorns, ThePatternIntegralGivesTheApertureFormulasDirectivity) {
  const double rectangular = Db(8 / (Pi * Pi) * 4 * Pi * 40 * 40);
  EXPECT_NEAR(Db(RectangularMouthPattern({40, 40, 0, 0}).e[0]), rectangular, 0.02);
  const double round = Db(0.8374 * Pi * Pi * 40 * 40);
  EXPECT_NEAR(Db(RoundMouthPattern({40, 0}).e[0]), round, 0.02);
}

// A TM11 field is the gradient of a potential that vanishes on the guide's wall, so its
// integral along any line across the mouth parallel to the polarisation is zero: it adds
// nothing to the H plane, which keeps the shape of the TE11 mouth's.
TEST(RadiationW2imu, TheTm11ModeLeavesTheHPlaneAlone) {
  const PlaneGains te = RoundMouthPattern({1.3, 0});
  const PlaneGains both = RoundMouthPattern({1.3, 0, 0.8, 90});
  for (double theta : {20.0, 45.0, 70.0, 120.0}) {
    SCOPED_TRACE(theta);
    const size_t i = SampleAt(theta);
    EXPECT_NEAR(Db(both.h[i] / both.h[0]), Db(te.h[i] / te.h[0]), 1e-6);
  }
  // In the E plane it does add: in quadrature it widens the beam.
  EXPECT_GT(both.e[SampleAt(40)] / both.e[0], te.e[SampleAt(40)] / te.e[0]);
}

// Section B of the published design is 1.30 wavelengths across. The modes' propagation
// constants over k are sqrt(1 - (1.8412 / (1.30 pi))^2) = 0.89261 and
// sqrt(1 - (3.8317 / (1.30 pi))^2) = 0.34601: each wavelength of length B moves TM11 ahead
// of TE11 by 0.54660 x 360 = 196.78 degrees, whatever the step left.
TEST(RadiationW2imu, TheModesDriftApartAlongSectionB) {
  const ModeContent shorter = DualModeContent({0.71, 1.30, 0.36, 30});
  const ModeContent published = DualModeContent({0.71, 1.30, 1.36, 30});
  EXPECT_NEAR(std::fmod(published.tmPhaseDeg - shorter.tmPhaseDeg + 360, 360), 196.78, 0.05);
  EXPECT_NEAR(published.tmToTe, shorter.tmToTe, 1e-9);
  // No step excites nothing; a section B too narrow for TM11 carries none.
  EXPECT_NEAR(DualModeContent({1.30, 1.30, 1.36, 30}).tmToTe, 0, 1e-6);
  EXPECT_EQ(DualModeContent({0.71, 1.2, 1.36, 30}).tmToTe, 0);
}

// The dual-mode horn is designed to bring TM11 to the mouth in phase with TE11, so that the
// two cancel at the wall across the E plane and the E plane tapers like the H plane (Potter
// 1963). The published horn does so with three quarters of a cycle of drift along section
// B: the conical step, over most of which TM11 is cut off, leaves it the last quarter ahead.
// A taper long against the wavelength converts next to nothing (the modes follow a slowly
// changing guide); an abrupt step converts the most.
TEST(RadiationW2imu, ThePublishedHornBringsTheModesToTheMouthInPhase) {
  const ModeContent published = DualModeContent({0.71, 1.30, 1.36, 30});
  const double offPhase = std::fmod(published.tmPhaseDeg + 180, 360) - 180;
  EXPECT_NEAR(offPhase, 0, 15);
  EXPECT_GT(published.tmToTe, 0.1);
  const double gentle = DualModeContent({0.71, 1.30, 1.36, 2}).tmToTe;
  const double abrupt = DualModeContent({0.71, 1.30, 1.36, 89.9}).tmToTe;
  EXPECT_LT(gentle, 0.05);
  EXPECT_GT(abrupt, published.tmToTe);
}

}  // namespace
