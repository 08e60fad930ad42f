// SPDX-License-Identifier: GPL-2.0-or-later
// A feed's dish efficiency against the closed forms of an ideal cos^n feed, and the dish's
// own pattern in the limit of a uniformly lit mouth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "radiation/dish_pattern.h"
#include "radiation/feed.h"
#include "radiation/figures.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// G(theta) = 2 (n + 1) cos^n(theta) in front, nothing behind: it integrates to 4 pi.
PlaneGains CosineFeed(int n) {
  PlaneGains g;
  for (int i = 0; i <= 720; ++i) {
    const double theta = i * 0.25, c = std::cos(theta * Pi / 180);
    const double gain = theta <= 90 ? 2 * (n + 1) * std::pow(c, n) : 0;
    g.thetaDeg.push_back(theta);
    g.e.push_back(gain);
    g.h.push_back(gain);
  }
  return g;
}

// With half angle theta0 and s0 = theta0 / 2, the definitions' integrals give in closed form
//   n = 2: total = 24 (sin^2 s0 + ln cos s0)^2 cot^2 s0
//   n = 4: total = 40 (sin^4 s0 + ln cos s0)^2 cot^2 s0
// (with cos theta = 2 cos^2 s - 1: int_0^theta0 cos theta tan(theta/2) dtheta =
// 2 (sin^2 s0 + ln cos s0), and int cos^2 theta tan(theta/2) dtheta = -2 (sin^4 s0 + ln cos s0)),
// and spillover = 1 - cos^(n+1) theta0. At F/D 0.5, theta0 = 2 atan(1/2) = 53.130 degrees,
// cos theta0 = 0.6, sin^2 s0 = 0.2, ln cos s0 = -0.111572, cot^2 s0 = 4:
//   n = 2: total 24 x 0.088428^2 x 4 = 0.75067, spillover 1 - 0.6^3 = 0.784;
//   n = 4: total 40 x 0.071572^2 x 4 = 0.81962, spillover 1 - 0.6^5 = 0.92224.
double ClosedTotal(int n, double fOverD) {
  const double s0 = std::atan(1 / (4 * fOverD));
  const double sine = std::sin(s0), cot = 1 / std::tan(s0);
  const double inner = (n == 2 ? sine * sine : std::pow(sine, 4)) + std::log(std::cos(s0));
  return (n == 2 ? 24 : 40) * inner * inner * cot * cot;
}

TEST(RadiationFeed, AnIdealCosineFeedHasItsClosedFormEfficiency) {
  struct Case {
    int n;
    double fOverD, total, spillover;
  } cases[] = {
      {2, 0.5, 0.75067, 0.784},
      {4, 0.5, 0.81962, 0.92224},
      {2, 0.25, ClosedTotal(2, 0.25), 1.0},  // the dish reaches the feed's horizon
      {4, 1.0, ClosedTotal(4, 1.0), 1 - std::pow(std::cos(2 * std::atan(0.25)), 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " F/D " << c.fOverD);
    const FeedEfficiency f = FeedEfficiencyAt(CosineFeed(c.n), c.fOverD);
    EXPECT_NEAR(f.total, c.total, 1e-3);
    EXPECT_NEAR(f.spillover, c.spillover, 1e-3);
    EXPECT_NEAR(f.illumination, c.total / c.spillover, 2e-3);
  }
}

// The closed form for n = 2 is highest at theta0 = 66 degrees (the classic 0.83 at an edge
// taper near -8 dB): F/D = 1 / (4 tan 33) = 0.385.
TEST(RadiationFeed, TheSweepFindsTheBestFOverD) {
  const std::vector<FeedEfficiency> sweep = FeedEfficiencySweep(CosineFeed(2));
  ASSERT_EQ(sweep.front().fOverD, 0.25);
  ASSERT_NEAR(sweep.back().fOverD, 1.0, 1e-12);
  EXPECT_NEAR(BestFOverD(sweep), 0.385, 0.011);
}

// cos^2 at F/D 0.5: the rim at 53.13 degrees sees 0.36 of the peak, -4.437 dB, and the
// longer path 20 log10((1 + 0.6) / 2) = -1.938 dB more.
TEST(RadiationFeed, TheEdgeTaperAddsTheSpaceLoss) {
  const EdgeTaper taper = EdgeTaperAt(CosineFeed(2), 0.5);
  EXPECT_NEAR(taper.eDb, -6.375, 0.01);
  EXPECT_NEAR(taper.hDb, -6.375, 0.01);
}

// An isotropic feed lights the mouth only through the space loss: at F/D 0.25 the rim is at
// 90 degrees from the axis, (1 + cos 90) / 2 = 0.5 of the centre's field.
TEST(RadiationDish, TheMouthIsLitThroughTheSpaceLoss) {
  PlaneGains isotropic{{0, 180}, {1, 1}, {1, 1}, {}, {}};
  EXPECT_NEAR(MouthAmplitude(isotropic, true, 0.25, 0), 1, 1e-12);
  EXPECT_NEAR(MouthAmplitude(isotropic, true, 0.25, 1), 0.5, 1e-12);
}

// A uniformly lit round mouth radiates the Airy pattern 2 J1(v) / v, v = pi D sin(theta) /
// lambda: its first sidelobe is at v = 5.1356 with 0.1323, -17.57 dB, and its half-power
// point at v = 1.6163, a width of 2 x 1.6163 / pi = 1.029 lambda / D radians.
TEST(RadiationDish, AUniformMouthHasTheAiryPattern) {
  for (double across : {40.0, 400.0}) {
    SCOPED_TRACE(across);
    const PlaneGains g = DishPattern({}, across, 1000);
    std::vector<float> theta(g.thetaDeg.begin(), g.thetaDeg.end()), e, h;
    for (double v : g.e) e.push_back(static_cast<float>(10 * std::log10(std::max(v, 1e-30))));
    for (double v : g.h) h.push_back(static_cast<float>(10 * std::log10(std::max(v, 1e-30))));
    EXPECT_NEAR(g.e[0], 1000, 1e-9);
    const std::optional<double> width = BeamWidthDeg(theta, e, 3);
    ASSERT_TRUE(width);
    EXPECT_NEAR(*width, 1.029 / across * 180 / Pi, 0.003 * 1.029 / across * 180 / Pi);
    const std::optional<double> lobe = FirstSidelobeDb(e);
    ASSERT_TRUE(lobe);
    EXPECT_NEAR(*lobe, -17.57, 0.05);
    EXPECT_EQ(FirstSidelobeDb(h), lobe);
    // The first sidelobe ends at the second null, J1's second zero v = 7.0156.
    const std::optional<double> end = FirstSidelobeEndDeg(theta, e);
    ASSERT_TRUE(end);
    const double null = std::asin(7.0156 / (Pi * across)) * 180 / Pi;
    EXPECT_NEAR(*end, null, 0.01 * null);
  }
}

// Every dish the page allows, from the smallest (four wavelengths across) to the largest
// (100 m at 50 GHz: 100 / (0.299793 / 50) = 16678 wavelengths), and the sizes where the fine
// sampling in v = pi D sin(theta) / lambda meets the coarse one (24 wavelengths, where v's
// dozen lobes end at 90 degrees): the planes run from 0 to 180 degrees, no step wider than half
// a degree, and the main lobe out to its first null (J1's first zero, v = 3.8317) is still
// resolved by many samples.
TEST(RadiationDish, TheAnglesRunFromTheAxisToTheBackInHalfDegreesAtMost) {
  struct Case {
    const char* what;
    double across;
  } cases[] = {
      {"the smallest, 4 wavelengths", 4},
      {"0.925 m at 1.296 GHz: 0.925 x 1.296 / 0.299793", 0.925 * 1.296 / 0.299793},
      {"100 m at 0.1 GHz: 100 x 0.1 / 0.299793", 100 * 0.1 / 0.299793},
      {"just under the fine sampling's reach", 23.9},
      {"just over it", 24.1},
      {"the largest, 100 m at 50 GHz", 100 * 50 / 0.299793},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaneGains g = DishPattern({}, c.across, 1000);
    ASSERT_FALSE(g.thetaDeg.empty());
    EXPECT_EQ(g.e.size(), g.thetaDeg.size());
    EXPECT_EQ(g.h.size(), g.thetaDeg.size());
    EXPECT_EQ(g.thetaDeg.front(), 0);
    EXPECT_NEAR(g.thetaDeg.back(), 180, 1e-9);
    double widest = 0, narrowest = 180;
    for (size_t i = 1; i < g.thetaDeg.size(); ++i) {
      const double step = g.thetaDeg[i] - g.thetaDeg[i - 1];
      widest = std::max(widest, step);
      narrowest = std::min(narrowest, step);
    }
    EXPECT_LE(widest, 0.5 + 1e-9);
    EXPECT_GT(narrowest, 0);
    const double firstNullDeg = std::asin(3.8317 / (Pi * c.across)) * 180 / Pi;
    const auto inLobe = std::count_if(g.thetaDeg.begin(), g.thetaDeg.end(),
                                      [&](double t) { return t < firstNullDeg; });
    EXPECT_GE(inLobe, 30);
  }
}

}  // namespace

namespace {

// The sine and cosine integrals by their power series (to x = 4 pi the terms' cancellation
// costs fewer than six of double's sixteen digits).
double SineIntegral(double x) {
  double sum = 0, term = x;  // x^(2n+1) / (2n+1)!, alternating
  for (int n = 0; n < 60; ++n) {
    sum += term / (2 * n + 1);
    term *= -x * x / ((2 * n + 2) * (2 * n + 3));
  }
  return sum;
}
double CosineIntegral(double x) {
  constexpr double EulerGamma = 0.57721566490153286;
  double sum = EulerGamma + std::log(x), term = 1;  // x^(2n) / (2n)!, alternating
  for (int n = 1; n < 60; ++n) {
    term *= -x * x / ((2 * n - 1) * (2 * n));
    sum += term / (2 * n);
  }
  return sum;
}

// The cos^2 feed (A = sqrt 6 cos theta) displaced d wavelengths towards the dish carries the
// phase beta cos(theta), beta = 2 pi d. With c = cos theta, tan(theta/2) dtheta = -dc / (1 + c):
//   I = int_c0^1 c e^(j beta c) / (1 + c) dc
//     = (e^(j beta) - e^(j beta c0)) / (j beta)
//       - e^(-j beta) [Ci(2 beta) - Ci(beta (1 + c0)) + j (Si(2 beta) - Si(beta (1 + c0)))]
// and total = 6 cot^2(theta0/2) |I|^2 (even in d: I(-beta) is I(beta)'s conjugate).
double DisplacedCosineTotal(double d, double fOverD) {
  using Complex = std::complex<double>;
  const double theta0 = DishHalfAngleRad(fOverD), c0 = std::cos(theta0);
  const double beta = 2 * Pi * std::fabs(d), cot = 1 / std::tan(theta0 / 2);
  Complex integral;
  if (beta == 0) {
    integral = (1 - c0) - std::log(2 / (1 + c0));
  } else {
    const Complex j(0, 1);
    const double low = beta * (1 + c0);
    integral = (std::exp(j * beta) - std::exp(j * beta * c0)) / (j * beta) -
               std::exp(-j * beta) * Complex(CosineIntegral(2 * beta) - CosineIntegral(low),
                                             SineIntegral(2 * beta) - SineIntegral(low));
  }
  return 6 * cot * cot * std::norm(integral);
}

}  // namespace

TEST(RadiationFeed, ADisplacedFeedLosesWhatTheClosedFormSays) {
  // At d = 0 the closed form is the in-phase total above.
  EXPECT_NEAR(DisplacedCosineTotal(0, 0.5), 0.75067, 1e-5);
  const PlaneGains feed = CosineFeed(2);
  for (double fOverD : {0.35, 0.5}) {
    const std::vector<DefocusPoint> curve = DefocusCurve(feed, fOverD, 0);
    ASSERT_EQ(curve.size(), 2u * DefocusStepsPerWavelength + 1);
    EXPECT_EQ(curve.front().offset, -1);
    EXPECT_EQ(curve.back().offset, 1);
    for (const DefocusPoint& p : curve) {
      SCOPED_TRACE(testing::Message() << "F/D " << fOverD << " d " << p.offset);
      EXPECT_NEAR(p.total, DisplacedCosineTotal(p.offset, fOverD), 1e-3);
    }
  }
  // A feed whose phase centre lies 2 wavelengths behind its reference point: the curve is
  // about its phase centre, and with the reference point at the focus the centre is 2
  // wavelengths further from the dish.
  PlaneGains behind = feed;
  for (double theta : behind.thetaDeg) {
    const double shift = 2 * Pi * -2 * (std::cos(theta * Pi / 180) - 1);
    behind.phaseE.push_back(shift);
    behind.phaseH.push_back(shift);
  }
  const std::vector<DefocusPoint> curve = DefocusCurve(behind, 0.5, -2);
  for (size_t i = 0; i < curve.size(); i += 10)
    EXPECT_NEAR(curve[i].total, DisplacedCosineTotal(curve[i].offset, 0.5), 1e-3);
  EXPECT_NEAR(TotalWithPhase(behind, 0.5, 0), DisplacedCosineTotal(-2, 0.5), 1e-3);
  EXPECT_NEAR(TotalWithPhase(behind, 0.5, 2), DisplacedCosineTotal(0, 0.5), 1e-3);
}

// cos^n feeds narrow as n grows, and their best F/D moves out: for n = 60 it lies past
// 1.00 (the rim at -10 dB, cos^60 theta = 0.1 at 15.9 degrees, is F/D 1.8), and the sweep
// stops once past it; for n = 400 (-10 dB at 6.2 degrees, F/D 4.6) it is still rising at 3.00.
TEST(RadiationFeed, TheSweepRunsPastTheMaximumOrSaysItIsStillRising) {
  const std::vector<FeedEfficiency> narrow = FeedEfficiencySweep(CosineFeed(60));
  EXPECT_GT(BestFOverD(narrow), 1.0);
  EXPECT_LT(narrow.back().fOverD, 3.0);
  EXPECT_LT(narrow.back().total, narrow[narrow.size() - 2].total);
  EXPECT_FALSE(SweepStillRising(narrow));
  const std::vector<FeedEfficiency> pencil = FeedEfficiencySweep(CosineFeed(400));
  EXPECT_NEAR(pencil.back().fOverD, 3.0, 1e-9);
  EXPECT_TRUE(SweepStillRising(pencil));
  EXPECT_FALSE(SweepStillRising(FeedEfficiencySweep(CosineFeed(2))));
}

// The cos^2 feed with the centre of the dish in its shadow: with c = cos theta the field
// integral runs from c0 to cb = cos(theta_b) instead of 1,
//   int_c0^cb c / (1 + c) dc = (cb - c0) - ln((1 + cb) / (1 + c0)),
// with theta_b = 2 atan(b / (4 F/D)) for a shadow b of the dish's diameter. A tenth of the
// diameter at F/D 0.5: tan(theta_b / 2) = 0.05, cb = (1 - 0.0025) / (1 + 0.0025) = 0.995012.
TEST(RadiationFeed, ABlockedCentreTakesItsShareOfTheField) {
  struct Case {
    double fraction, fOverD;
  } cases[] = {{0.1, 0.5}, {0.3, 0.4}, {0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    const double theta0 = DishHalfAngleRad(c.fOverD), c0 = std::cos(theta0);
    const double tb = c.fraction / (4 * c.fOverD), cb = (1 - tb * tb) / (1 + tb * tb);
    const double inner = (cb - c0) - std::log((1 + cb) / (1 + c0));
    const double cot = 1 / std::tan(theta0 / 2);
    EXPECT_NEAR(BlockedTotal(CosineFeed(2), c.fOverD, c.fraction), 6 * cot * cot * inner * inner,
                1e-3);
  }
  EXPECT_EQ(BlockedTotal(CosineFeed(2), 0.5, 1.2), 0);  // the shadow covers the dish
}
