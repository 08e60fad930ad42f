// SPDX-License-Identifier: GPL-2.0-or-later
// The dimensions listed on the templates, read back from the PDF's text: each equals the
// page's result, and at the defaults the figures worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

#include "calc/params.h"
#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/horns.h"
#include "calculators/w2imu.h"
#include "patterns/aperture_reports.h"
#include "shell/page_snapshot.h"
#include "templates/parts.h"
#include "templates/phase_centre_note.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

// The number after "label = " in the text; NaN when the label is not there.
double Listed(const std::string& text, const std::string& label) {
  const size_t at = text.find(label + " = ");
  if (at == std::string::npos) return NAN;
  return std::strtod(text.c_str() + at + label.size() + 3, nullptr);
}

struct Listing {
  const char* label;
  std::function<double()> result;  // the page's result, read after the run
};

// The published results each listed dimension must be, by name.
const ConicalHornResults& Conical() { return LastConicalHornResults(); }
const PyramidalHornResults& Pyramidal() { return LastPyramidalHornResults(); }
const W2imuResults& W2imu() { return LastW2imuResults(); }
const HelicalResults& Helix() { return LastHelicalResults(); }
const DisconeResults& Discone() { return LastDisconeResults(); }
const CornerResults& Corner() { return LastCornerResults(); }
const DishResults& Dish() { return LastDishResults(); }

const std::vector<Listing> ConicalListings = {
    {"S2 (apex to mouth)", [] { return Conical().slantS2Mm; }},
    {"S2 - S1 (apex to throat)", [] { return Conical().slantS2Mm - Conical().slantS1Mm; }},
    {"Developed angle", [] { return Conical().developedAngleDeg; }},
    {"S1 (throat to mouth)", [] { return Conical().slantS1Mm; }},
    {"Mouth diameter", [] { return Conical().diameterMm; }},
    {"Waveguide diameter", [] { return Conical().guideDiameterMm; }},
    {"Axial length", [] { return Conical().axialLengthMm; }}};
const std::vector<Listing> PyramidalListings = {
    {"W (waveguide width)", [] { return Pyramidal().guideWidthMm; }},
    {"H (waveguide height)", [] { return Pyramidal().guideHeightMm; }},
    {"HW (aperture width)", [] { return Pyramidal().apertureWidthMm; }},
    {"EH (aperture height)", [] { return Pyramidal().apertureHeightMm; }},
    {"S1 (broad-wall height)", [] { return Pyramidal().slantS1Mm; }},
    {"S2 (narrow-wall height)", [] { return Pyramidal().slantS2Mm; }},
    {"CL (corner length)", [] { return Pyramidal().cornerLengthMm; }},
    {"Axial length", [] { return Pyramidal().axialLengthMm; }}};
const std::vector<Listing> W2imuListings = {
    {"Diameter A", [] { return W2imu().diameterAMm; }},
    {"Length A", [] { return W2imu().lengthAMm; }},
    {"Diameter B", [] { return W2imu().diameterBMm; }},
    {"Length B", [] { return W2imu().lengthBMm; }},
    {"Step angle", [] { return W2imu().flareAngleDeg; }},
    {"Probe length", [] { return W2imu().probeLengthMm; }},
    {"Probe position (from end cap)", [] { return W2imu().probePositionMm; }}};
const std::vector<Listing> HelixListings = {
    {"Inside diameter (former tube)", [] { return Helix().insideDiameterMm; }},
    {"Turn spacing (c-c)", [] { return Helix().turnSpacingMm; }},
    {"Ground plane diameter", [] { return Helix().groundPlaneDiameterMm; }},
    {"Ground plane spacing GS", [] { return Helix().groundPlaneSpacingMm; }},
    {"Length A to B", [] { return Helix().lengthMm; }},
    {"Conductor length", [] { return Helix().conductorLengthMm; }},
    {"Conductor diameter", [] { return Helix().conductorDiameterMm; }}};
const std::vector<Listing> DisconeListings = {
    {"H (cone base to disc)", [] { return Discone().heightHMm; }},
    {"S (disc to cone gap)", [] { return Discone().gapSMm; }},
    {"L (cone slant length)", [] { return Discone().slantLMm; }},
    {"W (cone top diameter)", [] { return Discone().widthWMm; }},
    {"A (disc diameter)", [] { return Discone().discDiameterAMm; }},
    {"B (cone base diameter)", [] { return Discone().coneDiameterBMm; }}};
const std::vector<Listing> CornerListings = {
    {"D (dipole length)", [] { return Corner().dipoleLengthDMm; }},
    {"H (aperture, edge to edge)", [] { return Corner().heightHMm; }},
    {"S (apex to dipole)", [] { return Corner().spacingSMm; }},
    {"L (panel length)", [] { return Corner().lengthLMm; }},
    {"W (panel width)", [] { return Corner().widthWMm; }},
    {"A (Vee angle)", [] { return Corner().veeAngleDeg; }}};
const std::vector<Listing> DishListings = {
    {"Diameter (rim to rim)", [] { return Dish().diameterM * 1000.0; }},
    {"Focal distance (vertex to focus)", [] { return Dish().focalDistanceM * 1000.0; }},
    {"Depth (vertex to rim plane)", [] { return Dish().depthM * 1000.0; }}};

TEST(TemplateDimensions, EveryListedDimensionIsThePagesResult) {
  struct Design {
    const char* what;
    std::vector<std::string> keys;
    const std::vector<Listing>* listings;
  };
  // clang-format off
  const Design designs[] = {
      {"conical defaults", {"5"}, &ConicalListings},
      {"conical smallest: 50 GHz, 9 dBi", Keys({{"5"}, EnterField("50.000"), {"Down"}, EnterField("9")}),
       &ConicalListings},
      {"conical largest: 0.75 GHz, 30 dBi", Keys({{"5"}, EnterField("0.750"), {"Down"}, EnterField("30")}),
       &ConicalListings},
      {"pyramidal defaults", {"4"}, &PyramidalListings},
      {"pyramidal 9 dBi", Keys({{"4", "Down"}, EnterField("9")}), &PyramidalListings},
      {"pyramidal 30 dBi", Keys({{"4", "Down"}, EnterField("30")}), &PyramidalListings},
      {"W2IMU scaled", {"2"}, &W2imuListings},
      {"W2IMU formulas, F/D 0.77", Keys({{"2", "S", "Up"}, EnterField("0.77")}), &W2imuListings},
      {"W2IMU at 50 GHz", Keys({{"2"}, EnterField("50.000")}), &W2imuListings},
      {"W2IMU at 0.1 GHz", Keys({{"2"}, EnterField("0.100")}), &W2imuListings},
      {"helix defaults", {"6"}, &HelixListings},
      {"helix at 5 GHz", Keys({{"6"}, EnterField("5.000")}), &HelixListings},
      {"helix 0.125 GHz, 35 turns", Keys({{"6"}, EnterField("0.125"), {"Down"}, EnterField("35")}),
       &HelixListings},
      {"discone defaults", {"7"}, &DisconeListings},
      {"discone at 3 GHz", Keys({{"7"}, EnterField("3.000")}), &DisconeListings},
      {"discone at 0.1 GHz", Keys({{"7"}, EnterField("0.100")}), &DisconeListings},
      {"corner defaults", {"8"}, &CornerListings},
      {"corner 3 GHz", Keys({{"8"}, EnterField("3.000")}), &CornerListings},
      {"corner 0.1 GHz, 45 deg long", Keys({{"8", "F7", "F8"}, EnterField("0.100")}),
       &CornerListings},
      {"dish defaults", {"1"}, &DishListings},
      {"dish at 50 GHz: 4 wavelengths across", Keys({{"1"}, EnterField("50.000")}), &DishListings},
      {"dish 100 m", Keys({{"1", "Down"}, EnterField("100.0")}), &DishListings},
  };
  // clang-format on
  for (const Design& design : designs) {
    SCOPED_TRACE(design.what);
    const TemplateRun run = RunTemplate(design.keys);
    const std::string text = PdfText(run.pdf);
    ASSERT_FALSE(text.empty()) << run.result.errors;
    for (const Listing& listing : *design.listings) {
      const double result = listing.result();
      EXPECT_NEAR(Listed(text, listing.label), result, 0.05 + std::fabs(result) * 1e-6)
          << listing.label;
    }
  }
}

TEST(TemplateDimensions, DefaultsGiveTheFiguresWorkedOutByHand) {
  struct Figure {
    const char* label;
    double value, tolerance;
  };
  struct Design {
    const char* what;
    std::vector<std::string> keys;
    std::vector<Figure> figures;
  };
  // The horns' and the helix's figures are those of their pages' known designs; the sectors
  // follow from them: a cone rolled from a sector of radius R and angle a has the base
  // diameter R a / 180, and its slant is R minus the inner radius.
  // clang-format off
  const Design designs[] = {
      {"conical horn", {"5"},
       {{"S2 (apex to mouth)", 197.0, 0.05}, {"S2 - S1 (apex to throat)", 29.8, 0.05},
        {"Developed angle", 121.0, 0.1}, {"Mouth diameter", 132.4, 0.05}}},
      {"pyramidal horn", {"4"},
       {{"HW (aperture width)", 134.8, 0.05}, {"EH (aperture height)", 104.2, 0.05},
        {"CL (corner length)", 175.9, 0.05}, {"S1 (broad-wall height)", 166.8, 0.05},
        {"S2 (narrow-wall height)", 169.5, 0.05}, {"W (waveguide width)", 22.9, 0.05}}},
      // Scaled design at 1.296 GHz, step angle 30 deg: the step's sector is a half disc with
      // radii diameter B / (2 sin 30) = diameter B and diameter A.
      {"W2IMU horn", {"2"},
       {{"Diameter A", 164.2, 0.05}, {"Length A", 185.1, 0.05}, {"Diameter B", 300.7, 0.05},
        {"Length B", 314.6, 0.05}, {"Probe position (from end cap)", 81.0, 0.05},
        {"Step sector angle", 180.0, 0.05}, {"Step sector outer radius", 300.7, 0.1},
        {"Step sector inner radius", 164.2, 0.1}}},
      {"helix", {"6"},
       {{"Inside diameter (former tube)", 240.7, 0.05}, {"Turn spacing (c-c)", 179.0, 0.05},
        {"Ground plane diameter", 689.2, 0.05}, {"Length A to B", 2148, 0.6},
        {"Conductor length", 9780, 0.6}, {"Former circumference", 3.14159265 * 240.7, 0.2}}},
      // 0.144 GHz: a wavelength of 2081.9 mm. The rolled cone's slant L = 0.269 wavelengths
      // spans (B - W) / 2 = 0.13449 across, so it stands sqrt(0.269^2 - 0.13449^2) = 0.232966
      // wavelengths = 485.0 mm high; with the gap S = 0.00336 wavelengths = 7.0 mm that is
      // H = 492.0 mm from its base to the disc.
      {"discone", {"7"},
       {{"H (cone base to disc)", 492.0, 0.1}, {"Rolled cone height", 485.0, 0.1},
        {"A (disc diameter)", 408.3, 0.1},
        {"B (cone base diameter)", 583.3, 0.1},
        {"Cone sector outer radius", 0.269 * 0.28019 / 0.26898 * 2081.9, 0.2},
        {"Cone sector angle", 180 * 0.26898 / 0.269, 0.05}}},
      // 0.432 GHz: a wavelength of 693.97 mm; 90 deg, short.
      {"corner reflector", {"8"},
       {{"D (dipole length)", 291.5, 0.1}, {"H (aperture, edge to edge)", 687.0, 0.1},
        {"S (apex to dipole)", 242.9, 0.1}, {"L (panel length)", 485.8, 0.1},
        {"W (panel width)", 416.4, 0.1}, {"A (Vee angle)", 90.0, 0.01}}},
      {"dish", {"1"},
       {{"Focal distance (vertex to focus)", 5000.0, 0.1}, {"Depth (vertex to rim plane)", 1250.0, 0.1},
        {"Radius (axis to rim)", 5000.0, 0.1}}},
  };
  // clang-format on
  for (const Design& design : designs) {
    SCOPED_TRACE(design.what);
    const std::string text = PdfText(RunTemplate(design.keys).pdf);
    for (const Figure& f : design.figures)
      EXPECT_NEAR(Listed(text, f.label), f.value, f.tolerance) << f.label;
  }
}

TEST(TemplateDimensions, TheDishsCurveTableIsListedPointByPoint) {
  // 3 m at 10 GHz, F/D 0.5: F = 1.5 m, V X step 75 mm: points at 0.004 + 75 k mm to the rim
  // at 1500 mm, 21 in all; the height at x is x^2 / 6000 mm. Along the curve, with
  // u = x / 2F, V R = F (u sqrt(1 + u^2) + asinh u): at 750 mm u = 0.25, 1500 x (0.257694 +
  // 0.247466) = 757.7 mm; at the rim u = 0.5, 1500 x (0.559017 + 0.481212) = 1560.3 mm.
  const TemplateRun run =
      RunTemplate(Keys({{"1"}, EnterField("10.000"), {"Down"}, EnterField("3.000")}));
  std::string text;  // one blank between words, as the rows are written
  for (char c : PdfText(run.pdf)) {
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  }
  struct Point {
    const char* row;
  } rows[] = {{"0.0 0.0 0.0 375.0"},
              {"75.0 75.0 0.9 374.1"},
              {"750.0 757.7 93.8 281.2"},
              {"1500.0 1560.3 375.0 0.0"}};
  for (const Point& p : rows) {
    EXPECT_TRUE(std::regex_search(text, std::regex(std::string("(^|\\s)") + p.row + "(\\s|$)")))
        << p.row;
  }
  // The header over the columns; the text tool may close up the blank inside "V X".
  EXPECT_TRUE(std::regex_search(text, std::regex("V *X +V *R +XX +RR")));
  EXPECT_EQ(text.find("the curve table stops before the rim"), std::string::npos);
}

// The phase centre's mark stands where the sheet's note puts the point, as far behind the
// mouth along the axis as the feed's phase centre lies: on a horn's wall, whose centre line
// runs from the throat to the mouth at one slope, the plane X mm behind the mouth lies
// X x wall height / axial length in from the wall's mouth edge (pyramidal), or X / cos of
// the wall's half angle in from the mouth's arc (conical, sin = developed angle / 360). The
// W2IMU's lies in front of its mouth: its mouth edge says how far.
TEST(TemplateDimensions, ThePhaseCentreIsMarkedWhereTheNotePutsIt) {
  const auto drawingOf = [](const std::vector<std::string>& keys) {
    RunHeadless(keys);
    Drawing drawing;
    std::string message;
    EXPECT_EQ(CurrentTemplate(&drawing, &message), TemplateStatus::Made) << message;
    return drawing;
  };
  // The note's words, with the distance the mark is drawn for.
  const auto noted = [](const Drawing& drawing, float mm) {
    std::string notes;
    for (const std::string& line : drawing.notes) notes += line + " ";
    const std::string said = "Phase centre " + Fixed(std::fabs(mm), 1) + " mm " +
                             (mm < 0 ? "inside" : "in front of") + " the mouth";
    EXPECT_NE(notes.find(said), std::string::npos) << notes;
  };
  const auto labelled = [](const Part& part, float y, float size) {
    bool found = false;
    for (const Label& label : PartLabels(part)) {
      if (label.text == PhaseCentreMarkText) found = std::fabs(label.centre.y - y) < size;
    }
    EXPECT_TRUE(found) << part.name;
  };

  {
    SCOPED_TRACE("pyramidal horn, default");
    const Drawing drawing = drawingOf({"4"});
    const std::optional<float> centre = PhaseCentreFromMouthMm(PyramidalPageFeed(Pyramidal()));
    ASSERT_TRUE(centre.has_value());
    ASSERT_LT(*centre, 0);
    noted(drawing, *centre);
    const double axial = Pyramidal().axialLengthMm;
    ASSERT_EQ(drawing.parts.size(), 4u);
    for (const Part& wall : drawing.parts) {
      SCOPED_TRACE(wall.name);
      const bool broad = wall.name.rfind("Broad", 0) == 0;
      const double height = broad ? Pyramidal().slantS1Mm : Pyramidal().slantS2Mm;
      const double top = broad ? Pyramidal().guideWidthMm : Pyramidal().guideHeightMm;
      const double bottom = broad ? Pyramidal().apertureWidthMm : Pyramidal().apertureHeightMm;
      const double y = height + *centre * height / axial;
      const double halfWidth = top / 2 + (bottom - top) / 2 * y / height;
      int ticks = 0;
      for (const Shape& shape : wall.shapes) {
        const auto* line = std::get_if<Line>(&shape);
        if (line == nullptr || line->stroke != Stroke::Mark || line->a.y != line->b.y) continue;
        ++ticks;
        EXPECT_NEAR(line->a.y, y, 0.01);
        // One end of each on a slanted edge of the wall.
        const double outer = std::max(std::fabs(line->a.x), std::fabs(line->b.x));
        EXPECT_NEAR(outer, halfWidth, 0.01);
      }
      EXPECT_EQ(ticks, 2);
      labelled(wall, static_cast<float>(y), 3.5f);
    }
  }
  {
    SCOPED_TRACE("conical horn, default");
    const Drawing drawing = drawingOf({"5"});
    const std::optional<float> centre = PhaseCentreFromMouthMm(ConicalPageFeed(Conical()));
    ASSERT_TRUE(centre.has_value());
    ASSERT_LT(*centre, 0);
    noted(drawing, *centre);
    const double sine = Conical().developedAngleDeg / 360.0;
    const double radius = Conical().slantS2Mm + *centre / std::sqrt(1 - sine * sine);
    ASSERT_EQ(drawing.parts.size(), 1u);
    int arcs = 0;
    for (const Shape& shape : drawing.parts[0].shapes) {
      const auto* arc = std::get_if<Arc>(&shape);
      if (arc == nullptr || arc->stroke != Stroke::Mark) continue;
      ++arcs;
      EXPECT_NEAR(arc->radius, radius, 0.05);
      EXPECT_NEAR(arc->to - arc->from, Conical().developedAngleDeg, 0.01);  // edge to edge
    }
    EXPECT_EQ(arcs, 1);
    // Named inside the arc, a quarter of the sector round from its bisector.
    const double quarter = (90 - Conical().developedAngleDeg / 4) * 3.14159265358979 / 180;
    labelled(drawing.parts[0], static_cast<float>((radius - 3.5) * std::sin(quarter)), 3.5f);
  }
  {
    SCOPED_TRACE("W2IMU horn, default");
    const Drawing drawing = drawingOf({"2"});
    const std::optional<float> centre = PhaseCentreFromMouthMm(W2imuPageFeed(W2imu()));
    ASSERT_TRUE(centre.has_value());
    ASSERT_GE(*centre, 0);
    noted(drawing, *centre);
    bool said = false;
    for (const Part& part : drawing.parts) {
      for (const Label& label : PartLabels(part)) {
        if (label.text.find("Mouth edge: the phase centre is " + Fixed(*centre, 1) + " mm") != 0)
          continue;
        said = part.name == "Section B wrap" && label.centre.y > W2imu().lengthBMm;
      }
    }
    EXPECT_TRUE(said);
  }
}

}  // namespace
