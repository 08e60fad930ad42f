// SPDX-License-Identifier: GPL-2.0-or-later
// One check of each kind of part, measured on the PDF page rasterised at 300 dpi: the drawn
// lengths are the design's at full size.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/helical.h"
#include "calculators/horns.h"
#include "shell/page_snapshot.h"
#include "templates/sheet.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double LengthTolerance = 0.6;  // mm: the stroke's width and a pixel at each end

// A one-page template and where the parts' own (0, 0) lies on its page, in mm.
struct OnePage {
  GreyImage page;
  std::vector<Point> origins;
};

OnePage RasteriseOnePage(const std::vector<std::string>& keys) {
  const TemplateRun run = RunTemplate(keys);
  Drawing drawing;
  std::string message;
  EXPECT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
  const PagePlan plan = PlanPages(drawing, Paper::A4);
  EXPECT_TRUE(plan.OnePage());
  OnePage one;
  const std::vector<GreyImage> pages = RasterisePdf(run.pdf, RasterDpi, 1, 1);
  if (pages.size() != 1) return one;
  one.page = pages[0];
  one.origins.resize(drawing.parts.size());
  for (const PlacedPart& placed : plan.placed) {
    EXPECT_FALSE(placed.transform.turned);
    one.origins[placed.part] = {placed.transform.dx, placed.transform.dy};
  }
  return one;
}

bool DarkAt(const GreyImage& page, double xMm, double yMm) {
  return page.Dark(MmToPixels(xMm), MmToPixels(yMm));
}

// Positions (mm from `from`) along the line from `from` in direction (dx, dy) where a dark run
// is centred, up to `length` mm.
std::vector<double> RunCentres(const GreyImage& page, Point from, double dx, double dy,
                               double length) {
  std::vector<double> centres;
  const double step = PixelsToMm(0.5);
  double start = -1;
  for (double t = 0; t <= length; t += step) {
    const bool dark = DarkAt(page, from.x + dx * t, from.y + dy * t);
    if (dark && start < 0) start = t;
    if (!dark && start >= 0) {
      centres.push_back((start + t - step) / 2);
      start = -1;
    }
  }
  return centres;
}

// The first and last dark runs along a line: the outer edges a scan across a part meets.
double Span(const GreyImage& page, Point from, double dx, double dy, double length) {
  const std::vector<double> runs = RunCentres(page, from, dx, dy, length);
  return runs.size() < 2 ? 0 : runs.back() - runs.front();
}

// From the first dark pixel to the last along a line: the length of an edge scanned along
// itself, its stroke included.
double Extent(const GreyImage& page, Point from, double dx, double dy, double length) {
  double first = -1, last = -1;
  for (double t = 0; t <= length; t += PixelsToMm(0.5)) {
    if (!DarkAt(page, from.x + dx * t, from.y + dy * t)) continue;
    if (first < 0) first = t;
    last = t;
  }
  return first < 0 ? 0 : last - first;
}

Point At(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Degrees round `centre` at `radius` where the circle meets dark pixels, in runs.
std::vector<std::pair<double, double>> DarkArcs(const GreyImage& page, Point centre,
                                                double radius) {
  std::vector<std::pair<double, double>> arcs;
  double start = -1;
  const double step = 0.02;
  for (double a = 0; a <= 360; a += step) {
    bool dark = false;
    for (double dr : {-0.15, 0.0, 0.15}) {
      const double r = radius + dr;
      dark |= DarkAt(page, centre.x + r * std::cos(a * Pi / 180),
                     centre.y + r * std::sin(a * Pi / 180));
    }
    if (dark && start < 0) start = a;
    if (!dark && start >= 0) {
      arcs.push_back({start, a - step});
      start = -1;
    }
  }
  return arcs;
}

TEST(TemplateGeometry, SectorHasTheOuterRadiusAndTheDevelopedAngle) {
  // The conical horn of 20 dBi at 20 GHz is the 10 GHz one at half its size: S2 197.01 / 2
  // mm, the developed angle 120.95 degrees as before.
  const OnePage one = RasteriseOnePage(Keys({{"5"}, EnterField("20.000")}));
  ASSERT_EQ(one.origins.size(), 1u);
  const Point apex = one.origins[0];
  const double s2 = 197.01 / 2, half = 120.95 / 2;
  // Along a radius 20 degrees inside the cut edge, clear of the labels on the bisector.
  const double a = (90 - half + 20) * Pi / 180;
  const std::vector<double> runs = RunCentres(one.page, apex, std::cos(a), std::sin(a), 1.3 * s2);
  ASSERT_FALSE(runs.empty());
  EXPECT_NEAR(runs.back(), s2, 0.3);
  // The sector stands symmetric about the downward direction: the cut edge lies half the
  // developed angle before it. Half way out the circle meets that edge first.
  const std::vector<std::pair<double, double>> arcs = DarkArcs(one.page, apex, s2 * 0.6);
  ASSERT_FALSE(arcs.empty());
  const double edge = (arcs[0].first + arcs[0].second) / 2;
  EXPECT_NEAR(2 * (90 - edge), 120.95, 0.3);
  // The outer arc runs on from that edge past the bisector, unbroken.
  const std::vector<std::pair<double, double>> outer = DarkArcs(one.page, apex, s2);
  ASSERT_FALSE(outer.empty());
  EXPECT_NEAR(outer[0].first, edge, 0.3);
  EXPECT_GT(outer[0].second, 90 + half - 0.3);
}

TEST(TemplateGeometry, TrapezoidHasItsParallelSidesAndHeight) {
  // Broad wall of a 15 dBi horn at 10 GHz: W at the throat, HW at the mouth, S1 high.
  const OnePage one = RasteriseOnePage(Keys({{"4", "Down"}, EnterField("15")}));
  ASSERT_EQ(one.origins.size(), 4u);
  const Point top = one.origins[0];  // the middle of the throat side
  const PyramidalHornResults& horn = LastPyramidalHornResults();
  const double w = 22.86, hw = horn.apertureWidthMm, s1 = horn.slantS1Mm;
  EXPECT_NEAR(Extent(one.page, At(top.x - w / 2 - 5, top.y), 1, 0, w + 10), w, LengthTolerance);
  EXPECT_NEAR(Extent(one.page, At(top.x - hw / 2 - 5, top.y + s1), 1, 0, hw + 10), hw,
              LengthTolerance);
  EXPECT_NEAR(Span(one.page, At(top.x + w / 4, top.y - 2), 0, 1, s1 + 4), s1, LengthTolerance);
  // Hand figure for the mouth: A = exp((15 - 7.1 + 0.36) / 8.685889) wavelengths of 29.979 mm.
  EXPECT_NEAR(hw, std::exp((15 - 7.1 + 0.36) / 8.685889) * 29.979, 0.05);
}

TEST(TemplateGeometry, WrapIsTheCircumferenceByTheLengthAndTheDiscItsDiameter) {
  // W2IMU horn at 10 GHz, scaled: section A 0.71 wavelengths across and 0.80 long, the
  // wavelength 29.979 mm.
  const OnePage one = RasteriseOnePage(Keys({{"2"}, EnterField("10.000")}));
  ASSERT_EQ(one.origins.size(), 4u);
  const double lambda = 299.793 / 10, diameterA = 0.71 * lambda, lengthA = 0.80 * lambda;
  const double circumference = Pi * diameterA;
  const Point wrap = one.origins[0];
  // Along the top edge up to where the tab begins to slope away.
  EXPECT_NEAR(Extent(one.page, At(wrap.x - 2, wrap.y), 1, 0, circumference + 2), circumference,
              LengthTolerance);
  EXPECT_NEAR(Span(one.page, At(wrap.x + circumference / 4, wrap.y - 2), 0, 1, lengthA + 4),
              lengthA, LengthTolerance);
  // The end cap: through its centre, from rim to rim.
  const Point cap = one.origins[3];
  EXPECT_NEAR(Span(one.page, At(cap.x - diameterA, cap.y), 1, 0, 2 * diameterA), diameterA,
              LengthTolerance);
}

TEST(TemplateGeometry, RibGaugeIsTheParabolaToTheRimWhereTheTableStopsShort) {
  // A 0.15 m dish at 20 GHz, F/D 0.5, F = 75 mm, depth 0.15^2 / (16 x 0.075) m = 18.75 mm;
  // with a V X step of 1 mm the table's 52 points end at 51 mm, short of the 75 mm rim.
  // Below the rim plane the curve lies (75^2 - x^2) / (4 F) mm at radius x.
  const OnePage one = RasteriseOnePage(Keys({{"1"},
                                             EnterField("20.000"),
                                             {"Down"},
                                             EnterField("0.150"),
                                             {"Up", "Up"},
                                             EnterField("1.000")}));
  ASSERT_EQ(one.origins.size(), 1u);
  const Point axis = one.origins[0];  // on the rim plane
  const double depth = 18.75;
  for (double x : {60.0, 70.0}) {
    SCOPED_TRACE(x);
    const std::vector<double> runs =
        RunCentres(one.page, At(axis.x + x, axis.y - 2), 0, 1, depth + 4);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_NEAR(runs[1] - runs[0], (75 * 75 - x * x) / 300, 0.3);
  }
  // Just off the axis the gauge reaches from the rim plane down to the vertex.
  EXPECT_NEAR(Span(one.page, At(axis.x + 1, axis.y - 2), 0, 1, depth + 4), depth, 0.3);
}

TEST(TemplateGeometry, VeeGaugeOpensAtTheVeeAngle) {
  // Corner reflector at 3 GHz, 90 degrees, short: panels 0.7 wavelengths (70 mm) long.
  const OnePage one = RasteriseOnePage(Keys({{"8"}, EnterField("3.000")}));
  ASSERT_EQ(one.origins.size(), 3u);
  // Short of the dipole's place (S = 0.35 wavelengths, 35 mm) and of the labels below it.
  const std::vector<std::pair<double, double>> arcs = DarkArcs(one.page, one.origins[1], 0.4 * 70);
  // Below the apex (0 to 180 degrees on the page) the circle crosses the two sides and, half
  // way between them, the bisector drawn as a mark.
  std::vector<double> crossings;
  for (const auto& [from, to] : arcs) {
    if (to < 180) crossings.push_back((from + to) / 2);
  }
  ASSERT_EQ(crossings.size(), 3u);
  const double first = crossings[0], second = crossings[2];
  EXPECT_NEAR(second - first, 90.0, 0.5);
  EXPECT_NEAR((first + second) / 2, 90.0, 0.5);  // the bisector points straight down the page
  EXPECT_NEAR(crossings[1], 90.0, 0.5);
}

}  // namespace

namespace {

TEST(TemplateGeometry, HelixFormerWindsTheHandThePageChose) {
  // Wrapped printed side out, a right-hand helix rises to the right on the sheet: from the
  // feed end's line A at the foot of the former each turn climbs one pitch across the
  // circumference. A quarter of the way across the first turn is a quarter pitch above A,
  // three quarters across three quarters of a pitch; the left-hand former (H on the page)
  // has these swapped, its turns rising to the left.
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right-hand" : "left-hand");
    std::vector<std::string> keys = Keys({{"6"}, EnterField("5.000")});
    if (!right) keys.push_back("H");
    const TemplateRun run = RunTemplate(keys);
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    const PagePlan plan = PlanPages(drawing, Paper::A4);
    ASSERT_FALSE(plan.placed.empty());
    const PlacedPart& former = plan.placed[0];
    ASSERT_EQ(former.part, 0u);
    ASSERT_FALSE(former.transform.turned);
    const std::vector<GreyImage> pages =
        RasterisePdf(run.pdf, RasterDpi, former.page + 1, former.page + 1);
    ASSERT_EQ(pages.size(), 1u);
    const HelicalResults& helix = LastHelicalResults();
    EXPECT_EQ(helix.rightHanded, right);
    const double circumference = Pi * helix.insideDiameterMm, pitch = helix.turnSpacingMm;
    const double lineA = helix.lengthMm;  // from the top edge B down to A
    const Point origin{former.transform.dx, former.transform.dy};
    for (double across : {0.25, 0.5, 0.75}) {
      SCOPED_TRACE(across);
      const double above = right ? across : 1 - across;  // fractions of the pitch
      // Upwards from just below A: the first run is A itself, the next the first turn.
      const std::vector<double> runs =
          RunCentres(pages[0], At(origin.x + across * circumference, origin.y + lineA + 2), 0, -1,
                     pitch * 1.5);
      ASSERT_GE(runs.size(), 2u);
      EXPECT_NEAR(runs[0], 2, 0.3);
      EXPECT_NEAR(runs[1] - runs[0], above * pitch, 0.4);
    }
    // The sheet says the hand and what a dish that reflects it gives.
    const std::string text = PdfText(run.pdf);
    EXPECT_NE(text.find(right ? "right-hand helix gives a" : "left-hand helix gives a"),
              std::string::npos);
    EXPECT_NE(text.find(right ? "left-hand circular dish" : "right-hand circular dish"),
              std::string::npos);
  }
}

}  // namespace

namespace {

TEST(TemplateGeometry, SheetThicknessWidensTheWrapByPiTimesIt) {
  // Rolled from sheet 0.5 mm thick, section A's wrap is developed at mid-sheet: pi x (0.71
  // wavelengths + 0.5 mm) round, pi x 0.5 = 1.571 mm more than the inside's pi x 0.71 x
  // 29.979 mm = 66.87 mm.
  const double lambda = 299.793 / 10, inside = Pi * 0.71 * lambda;
  double measured[2] = {0, 0};
  const char* const sheets[2] = {"0", "0.5"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(sheets[i]);
    const TemplateRun run =
        RunTemplate(Keys({{"--sheet-thickness", sheets[i], "2"}, EnterField("10.000")}));
    ASSERT_EQ(run.result.exitStatus, 0) << run.result.errors;
    Drawing drawing;
    std::string message;
    ASSERT_EQ(CurrentTemplate(&drawing, &message, std::stof(sheets[i])), TemplateStatus::Made);
    const PagePlan plan = PlanPages(drawing, Paper::A4);
    ASSERT_TRUE(plan.OnePage());
    const PlacedPart& wrap = plan.placed[0];
    ASSERT_EQ(wrap.part, 0u);
    ASSERT_FALSE(wrap.transform.turned);
    const std::vector<GreyImage> pages = RasterisePdf(run.pdf, RasterDpi, 1, 1);
    ASSERT_EQ(pages.size(), 1u);
    const Point origin{wrap.transform.dx, wrap.transform.dy};
    // Along the top edge up to 2 mm past where it should end, short of the tab's far end.
    measured[i] = Extent(pages[0], At(origin.x - 2, origin.y), 1, 0, inside + 2 + Pi * 0.5 * i);
    EXPECT_NE(PdfText(run.pdf).find(std::string("Sheet thickness = ") + (i ? "0.5" : "0.0")),
              std::string::npos);
  }
  EXPECT_NEAR(measured[0], inside, LengthTolerance);
  EXPECT_NEAR(measured[1] - measured[0], Pi * 0.5, 0.2);
}

}  // namespace
