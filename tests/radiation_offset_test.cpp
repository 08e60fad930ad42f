// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish against a paraboloid cut by a plane here, measured as a builder would, and
// its feed efficiency against the prime-focus dish and a count of the rays that hit it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "radiation/feed.h"
#include "radiation/offset_dish.h"
#include "radiation/offset_geometry.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180;

struct Point {
  double x, y, z;
};
double Distance(const Point& a, const Point& b) {
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}
double AngleAt(const Point& at, const Point& a, const Point& b) {
  const Point u{a.x - at.x, a.y - at.y, a.z - at.z}, v{b.x - at.x, b.y - at.y, b.z - at.z};
  const double dot = u.x * v.x + u.y * v.y + u.z * v.z;
  return std::acos(dot / (std::hypot(u.x, u.y, u.z) * std::hypot(v.x, v.y, v.z)));
}

// The paraboloid z = (x^2 + y^2) / (4 f) cut by the plane z = m x + c, the plane tilted by
// `offset` and placed so that the cut's nearest point to the axis lies `bottom` from it.
struct Section {
  double f, m, c, x0, r;
  Point Rim(double t) const {
    const double x = x0 + r * std::cos(t), y = r * std::sin(t);
    return {x, y, m * x + c};
  }
};
Section Cut(double f, double offset, double bottom) {
  Section s;
  s.f = f;
  s.m = std::tan(offset);
  s.x0 = 2 * f * s.m;  // where the plane's slope matches the surface's
  s.r = s.x0 - bottom;
  s.c = (s.r * s.r - 4 * f * f * s.m * s.m) / (4 * f);
  return s;
}

// What a builder measures: the rim's smaller and larger axes (the shortest and longest chords
// through its centre) and the depth, the surface's largest distance below the rim's plane.
struct Measured {
  OffsetRim rim;
  Point bottom, top, sideA, sideB;
};
Measured Measure(const Section& s) {
  constexpr int N = 7200;
  Measured m{};
  double shortest = 1e300, longest = 0;
  for (int i = 0; i < N / 2; ++i) {
    const double t = 2 * Pi * i / N;
    const Point a = s.Rim(t), b = s.Rim(t + Pi);
    EXPECT_NEAR(a.z, (a.x * a.x + a.y * a.y) / (4 * s.f), 1e-9 * s.f);  // on the surface
    const double chord = Distance(a, b);
    if (chord < shortest) shortest = chord, m.sideA = a, m.sideB = b;
    if (chord > longest) longest = chord;
  }
  double nearest = 1e300, farthest = 0;
  for (int i = 0; i < N; ++i) {
    const Point p = s.Rim(2 * Pi * i / N);
    const double fromAxis = std::hypot(p.x, p.y);
    if (fromAxis < nearest) nearest = fromAxis, m.bottom = p;
    if (fromAxis > farthest) farthest = fromAxis, m.top = p;
  }
  double deepest = 0;
  constexpr int Grid = 400;
  for (int i = 0; i <= Grid; ++i) {
    for (int k = 0; k <= Grid; ++k) {
      const double x = s.x0 + s.r * (2.0 * i / Grid - 1), y = s.r * (2.0 * k / Grid - 1);
      if (std::hypot(x - s.x0, y) > s.r) continue;
      const double below = (s.m * x + s.c - (x * x + y * y) / (4 * s.f)) / std::hypot(1.0, s.m);
      deepest = std::max(deepest, below);
    }
  }
  m.rim = {shortest, longest, deepest};
  return m;
}

void ExpectWithin(double got, double want, double share, const char* what) {
  EXPECT_NEAR(got, want, std::abs(want) * share) << what;
}

TEST(OffsetGeometry, TheCutParaboloidGivesBackItsFocusOffsetTapesAndAim) {
  struct Case {
    double f, offsetDeg, bottom;  // mm, degrees, mm
  } cases[] = {
      {400, 24, 40},   // a small satellite dish
      {650, 28, 60},   // a large one
      {300, 15, -80},  // a section that still holds the vertex
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f << " offset " << c.offsetDeg);
    const Section s = Cut(c.f, c.offsetDeg * Degree, c.bottom);
    const Measured m = Measure(s);
    ASSERT_TRUE(IsParaboloidSection(m.rim));
    const OffsetGeometry g = OffsetGeometryOf(m.rim);
    const Point focus{0, 0, c.f};
    ExpectWithin(g.focalLength, c.f, 1e-3, "focal length");
    ExpectWithin(g.offsetAngle, c.offsetDeg * Degree, 1e-3, "offset angle");
    ExpectWithin(g.focusToBottom, Distance(focus, m.bottom), 1e-3, "tape to the bottom edge");
    ExpectWithin(g.focusToTop, Distance(focus, m.top), 1e-3, "tape to the top edge");
    ExpectWithin(g.parentDiameter, 2 * std::hypot(m.top.x, m.top.y), 1e-3, "parent diameter");
    const double vertical = AngleAt(focus, m.bottom, m.top) / 2;
    ExpectWithin(g.halfAngleVertical, vertical, 1e-3, "vertical half angle");
    ExpectWithin(g.halfAngleHorizontal, AngleAt(focus, m.sideA, m.sideB) / 2, 1e-3,
                 "horizontal half angle");
    // The feed's axis: halfway between the unit vectors to the two edges.
    const double db = Distance(focus, m.bottom), dt = Distance(focus, m.top);
    const Point aim{(m.bottom.x / db + m.top.x / dt), 0,
                    c.f + (m.bottom.z - c.f) / db + (m.top.z - c.f) / dt};
    ExpectWithin(g.halfAngleVertical, AngleAt(focus, m.bottom, aim), 1e-3, "feed aim");
    ExpectWithin(g.feedAxisAngle, AngleAt(focus, Point{0, 0, 0}, aim), 1e-3, "feed axis");
  }
}

TEST(OffsetGeometry, ASectionThroughTheVertexIsThePrimeFocusDish) {
  // D = 1200 mm, depth 150 mm: F = D^2 / (16 depth) = 600 mm, F/D 0.5, the rim 53.13 degrees
  // from the axis at the focus (tan(theta0 / 2) = 1 / (4 F/D)), F + D^2 / (16 F) = 750 mm to
  // the rim, and the feed looking straight at the vertex.
  const OffsetGeometry g = OffsetGeometryOf({1200, 1200, 150});
  EXPECT_NEAR(g.focalLength, 600, 1e-9);
  EXPECT_NEAR(g.offsetAngle, 0, 1e-9);
  EXPECT_NEAR(g.parentFOverD, 0.5, 1e-12);
  EXPECT_NEAR(g.focusToBottom, 750, 1e-9);
  EXPECT_NEAR(g.focusToTop, 750, 1e-9);
  EXPECT_NEAR(g.feedAxisAngle, 0, 1e-12);
  EXPECT_NEAR(g.halfAngleVertical, 2 * std::atan(0.5), 1e-12);
  EXPECT_NEAR(g.halfAngleHorizontal, 2 * std::atan(0.5), 1e-12);
}

TEST(OffsetGeometry, OnlyARimAtLeastAsHighAsWideIsASection) {
  EXPECT_TRUE(IsParaboloidSection({600, 650, 60}));
  EXPECT_TRUE(IsParaboloidSection({600, 600, 60}));
  EXPECT_FALSE(IsParaboloidSection({650, 600, 60}));
  EXPECT_FALSE(IsParaboloidSection({600, 650, 0}));
  EXPECT_FALSE(IsParaboloidSection({0, 650, 60}));
}

// G(theta) = 2 (q + 1) cos^q(theta) in front, nothing behind: it integrates to 4 pi.
PlaneGains CosineFeed(double q) {
  PlaneGains g;
  for (int i = 0; i <= 720; ++i) {
    const double theta = i * 0.25, c = std::cos(theta * Degree);
    const double gain = theta <= 90 ? 2 * (q + 1) * std::pow(std::max(c, 0.0), q) : 0;
    g.thetaDeg.push_back(theta);
    g.e.push_back(gain);
    g.h.push_back(gain);
  }
  return g;
}

TEST(OffsetGeometry, TheFeedBeamwidthGivesATenDecibelEdgeTaper) {
  // On the prime-focus dish the prime-focus taper (pattern and space loss) of a cos^q feed
  // with that -10 dB beamwidth is -10 dB: q from cos^q(bw / 2) = 0.1.
  for (const double fOverD : {0.35, 0.5, 0.8}) {
    const double d = 1000, depth = d / (16 * fOverD);
    const TaperBeamwidths bw = FeedBeamwidthsForTenDbTaper(OffsetGeometryOf({d, d, depth}));
    EXPECT_NEAR(bw.vertical, bw.horizontal, 1e-12);
    const double q = -1 / std::log10(std::cos(bw.vertical / 2));
    const EdgeTaper taper = EdgeTaperAt(CosineFeed(q), fOverD);
    EXPECT_NEAR(taper.eDb, -10, 0.05) << fOverD;
  }
}

TEST(OffsetEfficiency, ASectionThroughTheVertexMatchesThePrimeFocusFigure) {
  for (const double q : {2.0, 4.0, 7.3}) {
    for (const double fOverD : {0.35, 0.5, 0.7}) {
      SCOPED_TRACE(testing::Message() << "q " << q << " F/D " << fOverD);
      const PlaneGains feed = CosineFeed(q);
      const double d = 900;
      const OffsetGeometry g = OffsetGeometryOf({d, d, d / (16 * fOverD)});
      const OffsetEfficiency e = OffsetFeedEfficiency(feed, g, g.feedAxisAngle);
      const FeedEfficiency prime = FeedEfficiencyAt(feed, fOverD);
      EXPECT_NEAR(e.total, prime.total, 2e-3);
      EXPECT_NEAR(e.spillover, prime.spillover, 2e-3);
      EXPECT_NEAR(e.spillover, 1 - std::pow(std::cos(DishHalfAngleRad(fOverD)), q + 1), 2e-3);
    }
  }
}

// The share of a cos^q feed's power whose rays from the focus meet the surface inside the
// rim: the sphere around the feed's axis summed direction by direction.
double CountedSpillover(double q, const OffsetGeometry& g, double axisAngle) {
  const double f = g.focalLength;
  const Point a{std::sin(axisAngle), 0, -std::cos(axisAngle)},
      e{std::cos(axisAngle), 0, std::sin(axisAngle)};
  constexpr int Theta = 1200, Phi = 1200;
  double hit = 0;
  for (int i = 0; i < Theta; ++i) {
    const double t = (i + 0.5) * (Pi / 2) / Theta;
    const double gain = 2 * (q + 1) * std::pow(std::cos(t), q) * std::sin(t);
    for (int k = 0; k < Phi; ++k) {
      const double p = (k + 0.5) * 2 * Pi / Phi;
      const double ux = std::cos(t) * a.x + std::sin(t) * std::cos(p) * e.x;
      const double uy = std::sin(t) * std::sin(p);
      const double uz = std::cos(t) * a.z + std::sin(t) * std::cos(p) * e.z;
      const double reach = 2 * f / (1 - uz);  // the ray meets z = r^2 / (4 f) there
      if (std::hypot(reach * ux - g.centreFromAxis, reach * uy) <= g.projectedRadius) hit += gain;
    }
  }
  return hit * (Pi / 2 / Theta) * (2 * Pi / Phi) / (4 * Pi);
}

TEST(OffsetEfficiency, TheSpilloverIsThePowerOfTheRaysThatMeetTheDish) {
  const OffsetGeometry g = OffsetGeometryOf({800, 880, 70});
  for (const double turn : {0.0, 6 * Degree}) {
    const OffsetEfficiency e = OffsetFeedEfficiency(CosineFeed(5), g, g.feedAxisAngle + turn);
    EXPECT_NEAR(e.spillover, CountedSpillover(5, g, g.feedAxisAngle + turn), 2e-3) << turn;
  }
}

TEST(OffsetEfficiency, AFeedAimedOffTheBisectorDoesWorse) {
  const OffsetGeometry g = OffsetGeometryOf({800, 880, 70});
  const PlaneGains feed = CosineFeed(6);
  const std::vector<AimEfficiency> sweep = OffsetAimSweep(feed, g, 10 * Degree, 5);
  ASSERT_EQ(sweep.size(), 11u);
  EXPECT_NEAR(sweep[5].aim, g.halfAngleVertical, 1e-12);
  // Falling steadily either side of a peak near the bisector.
  const auto best = std::max_element(sweep.begin(), sweep.end(), [](auto& a, auto& b) {
    return a.efficiency.total < b.efficiency.total;
  });
  EXPECT_LE(std::abs(best->aim - g.halfAngleVertical), 2.5 * Degree);
  for (size_t i = 1; i < sweep.size(); ++i) {
    if (sweep[i].aim <= best->aim) {
      EXPECT_LT(sweep[i - 1].efficiency.total, sweep[i].efficiency.total);
    } else {
      EXPECT_GT(sweep[i - 1].efficiency.total, sweep[i].efficiency.total);
    }
  }
  EXPECT_LT(sweep.front().efficiency.total, sweep[5].efficiency.total - 0.02);
  EXPECT_LT(sweep.back().efficiency.total, sweep[5].efficiency.total - 0.02);
}

TEST(OffsetEfficiency, TheDishBeamPeaksOnTheAxisWithTheGainGiven) {
  // A cos^q feed on an offset dish 30 wavelengths across: the beam on the paraboloid's axis,
  // about 1.02 lambda / W wide for a lightly tapered mouth and wider for a heavier taper.
  const OffsetGeometry g = OffsetGeometryOf({800, 880, 70});
  const PlaneGains p = OffsetDishPattern(CosineFeed(6), g, 30, 1000);
  EXPECT_DOUBLE_EQ(p.e.front(), 1000);
  EXPECT_DOUBLE_EQ(p.h.front(), 1000);
  for (const std::vector<double>* plane : {&p.e, &p.h}) {
    size_t half = 0;
    while ((*plane)[half] > 500) ++half;
    const double width = 2 * p.thetaDeg[half];
    EXPECT_GT(width, 1.02 / 30 * 180 / Pi);
    EXPECT_LT(width, 1.4 / 30 * 180 / Pi);
  }
}

}  // namespace
