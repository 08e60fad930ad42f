// SPDX-License-Identifier: GPL-2.0-or-later
// Parts made from sheet 0.5 mm thick: the finished antenna keeps the page's inside sizes,
// the rolled parts are developed at the sheet's middle and the walls that reach across
// another's edge are cut wider by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "calculators/horns.h"
#include "shell/page_snapshot.h"
#include "templates/template.h"
#include "tests/support/template_run.h"

namespace {

constexpr float Sheet = 0.5f;  // mm

Drawing TemplateAt(const std::vector<std::string>& keys, float sheetMm) {
  RunHeadless(keys);
  Drawing drawing;
  std::string message;
  EXPECT_EQ(CurrentTemplate(&drawing, &message, sheetMm), TemplateStatus::Made) << message;
  return drawing;
}

// The number listed after "label = " in the lines; NaN when no line has the label.
double Listed(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    if (line.rfind(label + " = ", 0) == 0)
      return std::strtod(line.c_str() + label.size() + 3, nullptr);
  }
  return NAN;
}

// The fold lines' ends on the line y (the throat at 0, the mouth at the wall's height): how
// far apart they lie.
double FoldSpan(const Part& part, float y) {
  double left = INFINITY, right = -INFINITY;
  for (const Shape& shape : part.shapes) {
    const auto* line = std::get_if<Line>(&shape);
    if (line == nullptr || line->stroke != Stroke::Fold) continue;
    for (Point p : {line->a, line->b}) {
      if (std::fabs(p.y - y) > 1e-3f) continue;
      left = std::min(left, static_cast<double>(p.x));
      right = std::max(right, static_cast<double>(p.x));
    }
  }
  return right - left;
}

// The cut edge on the line y of a panel without tabs.
double CutSpan(const Part& part, float y) {
  for (const Shape& shape : part.shapes) {
    const auto* line = std::get_if<Line>(&shape);
    if (line != nullptr && line->stroke == Stroke::Cut && std::fabs(line->a.y - y) < 1e-3f &&
        std::fabs(line->b.y - y) < 1e-3f)
      return std::fabs(line->b.x - line->a.x);
  }
  return NAN;
}

TEST(TemplateThickness, ThePyramidalHornsNarrowWallsReachAcrossTheBroadWallsEdges) {
  // The horn at 24 GHz, its guide W x H inside. The broad walls stand between the narrow
  // walls at the inside width; the narrow walls' slanted edges move out by the sheet's
  // thickness at right angles to themselves, which widens them by 2t / cos of their slope:
  // 2t sqrt(((EH - H) / 2)^2 + S2^2) / S2.
  const std::vector<std::string> keys = Keys({{"4"}, EnterField("24.000")});
  for (float t : {0.0f, Sheet}) {
    SCOPED_TRACE(t);
    const Drawing drawing = TemplateAt(keys, t);
    ASSERT_EQ(drawing.parts.size(), 4u);
    const PyramidalHornResults& horn = LastPyramidalHornResults();
    const double h = horn.guideHeightMm, eh = horn.apertureHeightMm, s2 = horn.slantS2Mm;
    const double wider = 2 * t * std::hypot((eh - h) / 2, s2) / s2;
    for (size_t i : {0u, 1u}) {
      EXPECT_NEAR(CutSpan(drawing.parts[i], 0), horn.guideWidthMm, 0.01);
      EXPECT_NEAR(CutSpan(drawing.parts[i], horn.slantS1Mm), horn.apertureWidthMm, 0.01);
    }
    for (size_t i : {2u, 3u}) {
      EXPECT_NEAR(FoldSpan(drawing.parts[i], 0), h + wider, 0.01);
      EXPECT_NEAR(FoldSpan(drawing.parts[i], horn.slantS2Mm), eh + wider, 0.01);
    }
    // The inside sizes stay those of the page; the cut ones are listed apart.
    EXPECT_NEAR(Listed(drawing.dimensions, "H (waveguide height)"), h, 0.05);
    EXPECT_EQ(std::isnan(Listed(drawing.developed, "Narrow walls at the throat (H + 2t)")), t == 0);
  }
}

TEST(TemplateThickness, SectorsAreDevelopedAtTheSheetsMiddleAndTheInsideSizesStay) {
  // A cone whose wall has the sine s to its axis (s = the sector's angle / 360) is rolled from
  // a sector reaching t / (2 s sqrt(1 - s^2)) further from the apex at every radius, its
  // mid-surface lying t / 2 outside the inside one.
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    const char *insideRadius, *developedRadius, *angle;
    std::vector<const char*> insideSizes;  // listed alike for both sheets
  } cases[] = {
      {"conical horn",
       {"5"},
       "S2 (apex to mouth)",
       "Sector outer radius (mid-sheet)",
       "Developed angle",
       {"S2 (apex to mouth)", "S2 - S1 (apex to throat)", "S1 (throat to mouth)"}},
      {"discone",
       {"7"},
       "Cone sector outer radius",
       "Cone sector outer radius",
       "Cone sector angle",
       {"L (cone slant length)", "B (cone base diameter)"}},
      {"W2IMU step",
       {"2"},
       "Step sector outer radius",
       "Step sector outer radius",
       "Step sector angle",
       {"Diameter A", "Diameter B", "Step slant length"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Drawing thin = TemplateAt(c.keys, 0), thick = TemplateAt(c.keys, Sheet);
    auto listed = [](const Drawing& d, const char* label) {
      const double inside = Listed(d.dimensions, label);
      return std::isnan(inside) ? Listed(d.developed, label) : inside;
    };
    const double s = listed(thin, c.angle) / 360, cosine = std::sqrt(1 - s * s);
    EXPECT_NEAR(listed(thick, c.developedRadius),
                listed(thin, c.insideRadius) + Sheet / (2 * s * cosine), 0.1);
    for (const char* label : c.insideSizes)
      EXPECT_EQ(listed(thick, label), listed(thin, label)) << label;
  }
  // The conical horn's apex to throat is S2 - S1 of the inside: 197.0 - 167.2 mm.
  EXPECT_NEAR(Listed(TemplateAt({"5"}, Sheet).dimensions, "S2 - S1 (apex to throat)"), 29.8, 0.05);
}

}  // namespace
