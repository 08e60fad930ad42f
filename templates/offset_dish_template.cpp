// SPDX-License-Identifier: GPL-2.0-or-later
// The offset dish's feed-mount sheet: the two tape distances that put the feed's phase centre
// at the focus, a full-size protractor that sets the feed's axis from the tape to the rim's
// bottom edge, and the section drawn to scale with the focus and the feed's axis.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "calculators/offset_dish.h"
#include "templates/drawings.h"
#include "templates/parts.h"

namespace {

using Ext = long double;

constexpr float ProtractorRadius = 80;     // mm, at full size
constexpr float ProtractorBeyondDeg = 10;  // the scale runs on past the line to the top edge
constexpr float TickDegree = 2, TickFive = 4, TickTen = 7;  // mm
// The section's drawing fits this wide and high on the page, at a scale of 1:n, n a whole
// number of fives.
constexpr float SectionRoom = 150;

// A point at `angle` degrees (counter-clockwise on the page from the +x direction) and
// `radius` from the centre; y grows downwards.
Point Polar(Point centre, float radius, Ext degrees) {
  const Ext a = degrees / DegreesPerRadian;
  return {static_cast<float>(centre.x + radius * std::cos(a)),
          static_cast<float>(centre.y - radius * std::sin(a))};
}

// The protractor: its base line is laid along the tape from the focus to the bottom edge,
// its other edge along the tape to the top edge; the feed's axis lies on the marked line.
Part Protractor(const OffsetDishResults& r) {
  Part part{"Feed aim protractor (full size)", {}};
  const Point centre{0, 0};
  const float top = 2 * r.feedAimDeg;  // the angle between the two tapes
  const float span = std::min(top + ProtractorBeyondDeg, 180.0f);
  Polygon outline{{centre}, true, Stroke::Cut};
  const int steps = static_cast<int>(std::ceil(span)) * 2;
  for (int i = 0; i <= steps; ++i)
    outline.points.push_back(Polar(centre, ProtractorRadius, span * i / steps));
  part.shapes.push_back(outline);
  for (int degree = 0; degree <= static_cast<int>(span); ++degree) {
    const float tick = degree % 10 == 0 ? TickTen : degree % 5 == 0 ? TickFive : TickDegree;
    part.shapes.push_back(Line{Polar(centre, ProtractorRadius, degree),
                               Polar(centre, ProtractorRadius - tick, degree), Stroke::Mark});
    if (degree % 10 == 0 && degree > 0)
      part.shapes.push_back(Text{Polar(centre, ProtractorRadius - TickTen - 4, degree),
                                 std::to_string(degree), 2.5f, Anchor::Centre});
  }
  part.shapes.push_back(Line{centre, Polar(centre, ProtractorRadius, top), Stroke::Fold});
  part.shapes.push_back(Line{centre, Polar(centre, ProtractorRadius, r.feedAimDeg), Stroke::Mark});
  part.shapes.push_back(Text{Polar(centre, ProtractorRadius + 3, r.feedAimDeg),
                             "feed axis " + Fixed(r.feedAimDeg, 2) + "\xC2\xB0", 3});
  part.shapes.push_back(
      Text{{ProtractorRadius / 2, 5}, "along the tape to the bottom edge", 2.5f, Anchor::Centre});
  part.shapes.push_back(Text{Polar(centre, ProtractorRadius + 3, top),
                             "along the tape to the top edge (" + Fixed(top, 2) + "\xC2\xB0)",
                             2.5f});
  AddCentreMark(&part, centre, 3);
  return part;
}

// The section in the plane of symmetry at 1:scale: the axis across the page, the vertex at
// the left, the dish above it; the focus, the two tapes and the feed's axis.
Part Section(const OffsetDishResults& r, int scale) {
  const OffsetGeometry& g = r.geometry;
  Part part{"Dish section, scale 1:" + std::to_string(scale), {}, true};
  const Ext f = g.focalLength, s = scale;
  const Ext bottom = g.centreFromAxis - g.projectedRadius,
            top = g.centreFromAxis + g.projectedRadius;
  auto at = [&](Ext x) {  // the surface point at x from the axis
    return Point{static_cast<float>(x * x / (4 * f) / s), static_cast<float>(-x / s)};
  };
  const Point focus{static_cast<float>(f / s), 0};
  constexpr int Segments = 64;
  Polygon parent{{}, false, Stroke::Dimension};
  Polygon dish{{}, false, Stroke::Cut};
  const Ext low = std::min<Ext>(0, bottom);
  for (int i = 0; i <= Segments; ++i) {
    parent.points.push_back(at(low + (bottom - low) * i / Segments));
    dish.points.push_back(at(bottom + (top - bottom) * i / Segments));
  }
  part.shapes.push_back(parent);
  part.shapes.push_back(dish);
  part.shapes.push_back(Line{at(bottom), at(top), Stroke::Fold});              // the straight edge
  part.shapes.push_back(Line{{-5, 0}, {focus.x + 10, 0}, Stroke::Dimension});  // the axis
  part.shapes.push_back(Line{focus, at(bottom), Stroke::Mark});
  part.shapes.push_back(Line{focus, at(top), Stroke::Mark});
  const auto middle = [](Point a, Point b) { return Point{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  const Point toTop = middle(focus, at(top));
  part.shapes.push_back(
      Text{{toTop.x + 2, toTop.y}, "tape " + Fixed(r.focusFromTopEdgeMm, 1) + " mm", 3});
  const Point toBottom = middle(focus, at(bottom));
  part.shapes.push_back(Text{{toBottom.x, toBottom.y - 3},
                             "tape " + Fixed(r.focusFromBottomEdgeMm, 1) + " mm",
                             3,
                             Anchor::Centre});
  part.shapes.push_back(
      Text{{focus.x / 2, 9}, LengthLine("f", r.focalLengthMm), 3, Anchor::Centre});
  const float reach = static_cast<float>(g.focusAlongFeedAxis / s);
  part.shapes.push_back(Line{focus,
                             {static_cast<float>(focus.x - reach * std::cos(g.feedAxisAngle)),
                              static_cast<float>(-reach * std::sin(g.feedAxisAngle))},
                             Stroke::Mark});
  part.shapes.push_back(
      Text{{static_cast<float>(focus.x - reach / 2 * std::cos(g.feedAxisAngle)) - 2,
            static_cast<float>(-reach / 2 * std::sin(g.feedAxisAngle))},
           "feed axis",
           3,
           Anchor::Right});
  AddCentreMark(&part, focus, 2);
  part.shapes.push_back(Text{{focus.x + 3, 4}, "F (focus)", 2.5f});
  part.shapes.push_back(Text{{at(bottom).x + 2, at(bottom).y + 4}, "bottom edge", 2.5f});
  part.shapes.push_back(Text{{at(top).x + 2, at(top).y - 2}, "top edge", 2.5f});
  part.shapes.push_back(Text{{-4, 4}, "V", 2.5f});
  return part;
}

// The smallest 1:n, n a multiple of five, that fits the section into the room.
int SectionScale(const OffsetGeometry& g) {
  const Ext top = g.centreFromAxis + g.projectedRadius;
  const Ext wide = std::max<Ext>(g.focalLength, top * top / (4 * g.focalLength)) + 15;
  const Ext high = top - std::min<Ext>(0, g.centreFromAxis - g.projectedRadius);
  const Ext n = std::max(wide, high) / SectionRoom;
  return std::max(5, static_cast<int>(std::ceil(n / 5)) * 5);
}

}  // namespace

bool OffsetDishDrawing(const OffsetDishResults& r, Drawing* drawing) {
  if (!r.section) return false;
  if (!UsableLengths({r.focalLengthMm, r.focusFromBottomEdgeMm, r.focusFromTopEdgeMm, r.feedAimDeg,
                      r.widthMm, r.heightMm, r.depthMm}))
    return false;
  drawing->title = "Offset dish feed mount " + Fixed(r.widthMm, 0) + " x " + Fixed(r.heightMm, 0) +
                   " mm " + Fixed(r.frequencyGhz, 3) + " GHz";
  drawing->inputs = {"Frequency = " + Fixed(r.frequencyGhz, 3) + " GHz",
                     "Width W (across) = " + Fixed(r.widthMm, 1) + " mm",
                     "Height H (up the dish) = " + Fixed(r.heightMm, 1) + " mm",
                     "Depth d (below a straight edge) = " + Fixed(r.depthMm, 2) + " mm"};
  drawing->dimensions = {LengthLine("Focal length f", r.focalLengthMm),
                         LengthLine("Tape: bottom edge to focus", r.focusFromBottomEdgeMm),
                         LengthLine("Tape: top edge to focus", r.focusFromTopEdgeMm),
                         "Feed axis from the bottom tape = " + Fixed(r.feedAimDeg, 2) + " deg",
                         "Offset angle = " + Fixed(r.offsetAngleDeg, 2) + " deg",
                         "Parent dish F/D = " + Fixed(r.parentFOverD, 3)};
  if (r.feeds.best >= 0) {
    const OffsetFeedFigures& best = r.feeds.feeds[static_cast<size_t>(r.feeds.best)];
    drawing->dimensions.push_back("Best feed: " + best.feed + ", " + Fixed(best.total * 100, 1) +
                                  " %, " + Fixed(best.gainDbi, 2) + " dBi");
  }
  drawing->notes = {"Hook two tapes at the middles of the rim's bottom and",
                    "top edges: the feed's phase centre goes where they",
                    "reach the two lengths above. Lay the protractor's",
                    "edges along the tapes; the feed looks along its line."};
  drawing->parts.push_back(Protractor(r));
  drawing->parts.push_back(Section(r, SectionScale(r.geometry)));
  return true;
}
