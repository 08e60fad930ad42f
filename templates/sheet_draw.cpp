// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_draw.h"

#include <cmath>

namespace {

using Ext = long double;

constexpr Ext DegreesPerRadian = 57.295779513082320877L;
constexpr float DimensionTick = 1.5f;
constexpr float DimensionTextSize = 2.5f;
constexpr float DimensionTextLift = 1;
constexpr float MapPenWidth = 0.15f;

Point Plus(Point a, Ext dx, Ext dy) {
  return {static_cast<float>(a.x + dx), static_cast<float>(a.y + dy)};
}

void DrawDimension(const Dimension& dim, Transform t, Canvas* canvas) {
  const Ext dx = dim.b.x - dim.a.x, dy = dim.b.y - dim.a.y;
  const Ext length = std::hypot(dx, dy);
  if (length == 0) return;
  const Ext ux = dx / length, uy = dy / length;
  const Ext nx = uy, ny = -ux;  // to the left of a -> b on the page
  const Pen pen = StrokePen(Stroke::Dimension);
  const Point a = Plus(dim.a, nx * dim.offset, ny * dim.offset);
  const Point b = Plus(dim.b, nx * dim.offset, ny * dim.offset);
  if (dim.offset != 0) {
    canvas->Polyline({t.Apply(dim.a), t.Apply(a)}, false, pen);
    canvas->Polyline({t.Apply(dim.b), t.Apply(b)}, false, pen);
  }
  canvas->Polyline({t.Apply(a), t.Apply(b)}, false, pen);
  // Oblique ticks at both ends.
  const Ext tx = (ux + nx) * DimensionTick / 2, ty = (uy + ny) * DimensionTick / 2;
  for (Point p : {a, b})
    canvas->Polyline({t.Apply(Plus(p, -tx, -ty)), t.Apply(Plus(p, tx, ty))}, false, pen);
  // The label stands beyond the dimension line, on the side away from the part, and is never
  // upside down; its glyphs rise along the normal unless it is turned round.
  Ext degrees = std::atan2(dy, dx) * DegreesPerRadian;
  const bool turned = degrees > 90 || degrees <= -90;
  if (turned) degrees += 180;
  const Ext side = dim.offset >= 0 ? 1 : -1;
  const bool glyphsAway = turned ? side < 0 : side > 0;
  const Ext lift = side * (DimensionTextLift + (glyphsAway ? 0 : DimensionTextSize));
  const Point mid = Plus({(a.x + b.x) / 2, (a.y + b.y) / 2}, nx * lift, ny * lift);
  canvas->Write(t.Apply(mid), dim.label, DimensionTextSize * t.scale, Anchor::Centre,
                static_cast<float>(degrees));
}

bool IsDimension(const Shape& shape) {
  if (std::holds_alternative<Dimension>(shape)) return true;
  const auto* line = std::get_if<Line>(&shape);
  return line != nullptr && line->stroke == Stroke::Dimension;
}

void DrawShape(const Shape& shape, Transform t, bool withText, Canvas* canvas) {
  auto pen = [&](Stroke stroke) {
    Pen p = StrokePen(stroke);
    if (!withText) {
      p.width = MapPenWidth;
      p.dash *= t.scale;
    }
    return p;
  };
  if (const auto* line = std::get_if<Line>(&shape)) {
    if (!withText && line->stroke == Stroke::Dimension) return;
    canvas->Polyline({t.Apply(line->a), t.Apply(line->b)}, false, pen(line->stroke));
  } else if (const auto* arc = std::get_if<Arc>(&shape)) {
    canvas->ArcStroke(t.Apply(arc->centre), arc->radius * t.scale, arc->from, arc->to,
                      pen(arc->stroke));
  } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
    std::vector<Point> points;
    points.reserve(polygon->points.size());
    for (Point p : polygon->points) points.push_back(t.Apply(p));
    canvas->Polyline(points, polygon->closed, pen(polygon->stroke));
  } else if (!withText) {
    return;
  } else if (const auto* text = std::get_if<Text>(&shape)) {
    canvas->Write(t.Apply(text->at), text->text, text->size * t.scale, text->anchor, 0);
  } else if (const auto* dim = std::get_if<Dimension>(&shape)) {
    DrawDimension(*dim, t, canvas);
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

// The thin grey dimensions go first, so that no cutting line is drawn over by them.
void DrawParts(const Drawing& drawing, const Layout& layout, Transform t, bool withText,
               Canvas* canvas) {
  for (bool dimensions : {true, false}) {
    for (size_t i = 0; i < drawing.parts.size(); ++i) {
      const Transform placed{t.scale, t.dx + layout.offsets[i].x * t.scale,
                             t.dy + layout.offsets[i].y * t.scale};
      for (const Shape& shape : drawing.parts[i].shapes) {
        if (IsDimension(shape) == dimensions) DrawShape(shape, placed, withText, canvas);
      }
    }
  }
}
