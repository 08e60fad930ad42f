// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_draw.h"

namespace {

// Turns a part's shapes into canvas calls. DrawPart chooses the passes from the Ink value, and the
// points of each shape go through the Transform before they reach the canvas, while pen widths are
// not scaled with the part. Labels take their own path through PlacedLabels and are written last,
// so that text lies over the lines.
constexpr float MapPenWidth = 0.15f;

// A bare Line with the dimension stroke counts as well. An arc or a polygon does not, whatever its
// stroke, so it is drawn in the second pass and also on the map.
bool IsDimension(const Shape& shape) {
  if (std::holds_alternative<Dimension>(shape)) return true;
  const auto* line = std::get_if<Line>(&shape);
  return line != nullptr && line->stroke == Stroke::Dimension;
}

void DrawLines(const Shape& shape, Transform t, bool map, Canvas* canvas) {
  auto pen = [&](Stroke stroke) {
    Pen p = StrokePen(stroke);
    if (map) {
      p.width = MapPenWidth;
      // Dashes shrink with the part although the width is fixed: at scale 0.1 a fold's dash of 3
      // becomes 0.3, in proportion to the shortened line.
      p.dash *= t.scale;
    }
    return p;
  };
  if (const auto* line = std::get_if<Line>(&shape)) {
    canvas->Polyline({t.Apply(line->a), t.Apply(line->b)}, false, pen(line->stroke));
  } else if (const auto* arc = std::get_if<Arc>(&shape)) {
    // A turned transform takes (x, y) to (-y, x), which adds 90 degrees to a point's angle about
    // the centre, so both ends of the arc shift by that amount.
    canvas->ArcStroke(t.Apply(arc->centre), arc->radius * t.scale, arc->from + t.Degrees(),
                      arc->to + t.Degrees(), pen(arc->stroke));
  } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
    std::vector<Point> points;
    points.reserve(polygon->points.size());
    for (Point p : polygon->points) points.push_back(t.Apply(p));
    canvas->Polyline(points, polygon->closed, pen(polygon->stroke));
  } else if (const auto* dim = std::get_if<Dimension>(&shape)) {
    for (const Line& line : DimensionLines(*dim))
      canvas->Polyline({t.Apply(line.a), t.Apply(line.b)}, false, pen(line.stroke));
  }
}

}  // namespace

Pen StrokePen(Stroke stroke) {
  switch (stroke) {
    case Stroke::Cut: return {0.35f, 0, 0};
    case Stroke::Fold: return {0.3f, 3, 0};
    case Stroke::Mark: return {0.2f, 0, 0};
    case Stroke::Dimension: return {0.15f, 0, 0.6f};
  }
  return {};
}

std::vector<Label> PlacedLabels(const Part& part, Transform t) {
  std::vector<Label> labels;
  for (const Label& label : PartLabels(part))
    labels.push_back(Placed(label, t.Degrees(), t.scale, {t.dx, t.dy}));
  return labels;
}

// The thin grey dimensions go first, so that no cutting line is drawn over by them.
void DrawPart(const Part& part, Transform t, Ink ink, Canvas* canvas) {
  if (ink != Ink::Labels) {
    for (bool dimensions : {true, false}) {
      if (dimensions && ink == Ink::Map) continue;
      for (const Shape& shape : part.shapes) {
        if (IsDimension(shape) == dimensions) DrawLines(shape, t, ink == Ink::Map, canvas);
      }
    }
  }
  if (ink == Ink::All || ink == Ink::Labels) {
    for (const Label& label : PlacedLabels(part, t))
      canvas->Write(label.BaseCentre(), label.text, label.size, Anchor::Centre, label.degrees);
  }
}
