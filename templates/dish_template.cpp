// SPDX-License-Identifier: GPL-2.0-or-later
// The dish: the rib (profile) gauge, the parabola from the axis to the rim at full size,
// with the points of the curve table marked on it and the focus on the axis.
#include <algorithm>
#include <cmath>

#include "calculators/dish.h"
#include "templates/drawings.h"
#include "templates/parts.h"
#include "templates/text_measure.h"

namespace {

using Ext = long double;

constexpr int CurveSegments = 256;
constexpr int MostTablePoints = 52;  // the rows of the curve table in the design-data file
constexpr float PointTick = 2;

// The curve table's radii along the vertex plane, mm: from the vertex (0.004, as the table
// has it) in steps of V X, ending with one row at the rim, as many as the table holds.
std::vector<float> TableRadii(float rimMm, float stepMm) {
  std::vector<float> radii;
  float x = 0.004f;
  for (int row = 0; row < MostTablePoints; ++row) {
    radii.push_back(x);
    if (x == rimMm) break;
    x = static_cast<float>(static_cast<Ext>(x) + stepMm);
    if (!(x < rimMm)) x = rimMm;
  }
  return radii;
}

// The length of the parabola x^2 / (4 F) from the vertex out to radius x: with u = x / (2 F),
// F (u sqrt(1 + u^2) + asinh u).
float ArcFromVertex(float x, float focal) {
  const Ext u = static_cast<Ext>(x) / (2.0L * focal);
  return static_cast<float>(focal * (u * std::sqrt(1.0L + u * u) + std::asinh(u)));
}

}  // namespace

bool DishDrawing(const DishResults& dish, Drawing* drawing) {
  const float focal = static_cast<float>(static_cast<Ext>(dish.focalDistanceM) * 1000.0L);
  const float depth = static_cast<float>(static_cast<Ext>(dish.depthM) * 1000.0L);
  const float diameter = static_cast<float>(static_cast<Ext>(dish.diameterM) * 1000.0L);
  const float rim = static_cast<float>(static_cast<Ext>(dish.radiusM) * 1000.0L);
  if (!UsableLengths({focal, depth, diameter, rim, dish.fdRatio, dish.curveStepMm})) return false;
  auto height = [&](Ext x) { return x * x / (4.0L * focal); };  // above the vertex plane
  const float rimY = static_cast<float>(depth - height(rim));   // the rim plane on the gauge

  drawing->title = "Parabolic dish " + Fixed(dish.frequencyGhz, 3) + " GHz " +
                   Fixed(dish.diameterM, 3) + " m F/D " + Fixed(dish.fdRatio, 3);
  drawing->inputs = {"Frequency = " + Fixed(dish.frequencyGhz, 3) + " GHz",
                     "Diameter = " + Fixed(dish.diameterM, 3) + " m",
                     "F/D ratio = " + Fixed(dish.fdRatio, 3),
                     "V X step = " + Fixed(dish.curveStepMm, 2) + " mm"};
  drawing->dimensions = {LengthLine("Diameter (rim to rim)", diameter),
                         LengthLine("Radius (axis to rim)", rim),
                         LengthLine("Focal distance (vertex to focus)", focal),
                         LengthLine("Depth (vertex to rim plane)", depth)};
  const std::vector<float> radii = TableRadii(rim, dish.curveStepMm);
  drawing->table.title = "Curve table, mm:";
  drawing->table.header = {"V X", "V R", "XX", "RR"};
  for (float x : radii) {
    const float h = static_cast<float>(height(x));
    drawing->table.rows.push_back({Fixed(x, 1), Fixed(ArcFromVertex(x, focal), 1), Fixed(h, 1),
                                   Fixed(static_cast<float>(static_cast<Ext>(depth) - h), 1)});
  }
  if (radii.back() != rim)
    drawing->dimensions.push_back("  (the curve table stops before the rim)");
  drawing->notes = {"Cut along the curve; the straight edges are the",
                    "axis and the rim plane. In the curve table:",
                    "V X: radius from the axis along the vertex plane;",
                    "V R: length along the curve from the vertex V;",
                    "XX: height above the vertex plane;",
                    "RR: depth below the rim plane."};

  Part gauge{"Rib gauge", {}};
  Polygon outline{{}, true, Stroke::Cut};
  for (int i = 0; i <= CurveSegments; ++i) {
    const Ext x = static_cast<Ext>(rim) * i / CurveSegments;
    outline.points.push_back({static_cast<float>(x), static_cast<float>(depth - height(x))});
  }
  outline.points.push_back({0, rimY});
  gauge.shapes.push_back(outline);
  for (float x : radii) {
    const float y = static_cast<float>(depth - height(x));
    gauge.shapes.push_back(Line{{x, y - PointTick}, {x, y + PointTick}, Stroke::Mark});
  }
  // The focus lies on the axis beyond the rim plane for every F/D the page allows (above
  // 0.25): an arrow along the axis from the vertex points to it past the rim plane.
  const float arrowTop = std::min(3.0f, depth / 10);
  const float head = std::min(2.0f, depth / 12);
  gauge.shapes.push_back(Line{{0, depth}, {0, arrowTop}, Stroke::Mark});
  gauge.shapes.push_back(Line{{-head / 2, arrowTop + head}, {0, arrowTop}, Stroke::Mark});
  gauge.shapes.push_back(Line{{head / 2, arrowTop + head}, {0, arrowTop}, Stroke::Mark});
  const float arrowX = head / 2;  // the label starts beyond the head
  // The point the feed's phase centre goes to.
  const std::string focusText =
      LengthLine("F", focal) + " to the focus, for the feed's phase centre";
  // As large as fits between the arrow and the curve at the text's foot, 3.5 mm at most.
  const float foot = arrowTop + 2 * head + 3.5f;
  const float room =
      static_cast<float>(std::sqrt(4.0L * focal * std::max<Ext>(0, depth - foot))) - arrowX - 4;
  const float focusSize = std::clamp(room / TextWidth(focusText, 1), 0.8f, 3.5f);
  AddLabel(&gauge,
           {arrowX + 2 + TextWidth(focusText, focusSize) / 2, arrowTop + head + focusSize / 2},
           focusText, focusSize);
  AddDimension(&gauge, Dimension{{0, depth}, {0, rimY}, 4, LengthLine("Depth", depth)});
  AddDimension(&gauge, Dimension{{rim, rimY}, {0, rimY}, -6, LengthLine("Radius", rim)});
  AddLabel(&gauge, {rim * 0.25f, rimY + std::min(12.0f, depth / 3)}, "Rib gauge",
           std::clamp(depth / 12, 1.5f, 3.5f), rim * 0.25f);
  drawing->parts.push_back(gauge);
  return true;
}
