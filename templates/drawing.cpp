// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Ext = long double;

constexpr Ext DegreesPerRadian = 57.295779513082320877L;
// Glyphs of the sheet's sans-serif face are on average this wide per unit of capital height.
constexpr float TextWidthPerSize = 0.75f;
constexpr float TextDescentPerSize = 0.3f;

struct Bounds {
  Box box;
  bool empty = true;
  void Add(float x, float y) {
    if (empty) {
      box = {x, y, x, y};
      empty = false;
      return;
    }
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  void Add(Point p) { Add(p.x, p.y); }
};

Point OnArc(const Arc& arc, Ext degrees) {
  return {static_cast<float>(arc.centre.x + arc.radius * std::cos(degrees / DegreesPerRadian)),
          static_cast<float>(arc.centre.y + arc.radius * std::sin(degrees / DegreesPerRadian))};
}

void AddArc(const Arc& arc, Bounds* bounds) {
  bounds->Add(OnArc(arc, arc.from));
  bounds->Add(OnArc(arc, arc.to));
  // The extreme points where the arc crosses an axis direction.
  for (Ext quarter = std::ceil(arc.from / 90.0L) * 90.0L; quarter < arc.to; quarter += 90.0L) {
    bounds->Add(OnArc(arc, quarter));
  }
}

void AddText(const Text& text, Bounds* bounds) {
  const float width = TextWidthPerSize * text.size * static_cast<float>(text.text.size());
  float left = text.at.x;
  if (text.anchor == Anchor::Centre) left -= width / 2;
  if (text.anchor == Anchor::Right) left -= width;
  bounds->Add(left, text.at.y - text.size);
  bounds->Add(left + width, text.at.y + TextDescentPerSize * text.size);
}

}  // namespace

Box PartBox(const Part& part) {
  Bounds bounds;
  for (const Shape& shape : part.shapes) {
    if (const auto* line = std::get_if<Line>(&shape)) {
      bounds.Add(line->a);
      bounds.Add(line->b);
    } else if (const auto* arc = std::get_if<Arc>(&shape)) {
      AddArc(*arc, &bounds);
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      for (Point p : polygon->points) bounds.Add(p);
    } else if (const auto* text = std::get_if<Text>(&shape)) {
      AddText(*text, &bounds);
    } else if (const auto* dim = std::get_if<Dimension>(&shape)) {
      const Ext dx = dim->b.x - dim->a.x, dy = dim->b.y - dim->a.y;
      const Ext length = std::hypot(dx, dy);
      if (length == 0) continue;
      const Ext nx = dy / length * dim->offset, ny = -dx / length * dim->offset;
      for (Point p : {dim->a, dim->b})
        bounds.Add(static_cast<float>(p.x + nx), static_cast<float>(p.y + ny));
      bounds.Add(dim->a);
      bounds.Add(dim->b);
    }
  }
  return bounds.box;
}

std::string Fixed(float value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

std::string LengthLine(const std::string& name, float mm) {
  return name + " = " + Fixed(mm, 1) + " mm";
}

std::string AngleLine(const std::string& name, float degrees) {
  return name + " = " + Fixed(degrees, 1) + " deg";
}
