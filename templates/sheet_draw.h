// SPDX-License-Identifier: GPL-2.0-or-later
// The parts of a drawing drawn onto a canvas, at full size or reduced for the map, upright
// or turned a quarter round.
#pragma once
#include "templates/canvas.h"
#include "templates/drawing.h"

// A part's coordinates to page coordinates: turned by 90 degrees clockwise when `turned`,
// then scaled, then moved.
struct Transform {
  float scale = 1, dx = 0, dy = 0;
  bool turned = false;
  Point Apply(Point p) const {
    const Point q = turned ? Point{-p.y, p.x} : p;
    return {q.x * scale + dx, q.y * scale + dy};
  }
  float Degrees() const { return turned ? 90.0f : 0.0f; }
};

Pen StrokePen(Stroke stroke);

// What of a part is drawn: everything; the lines without the labels (a tile clipped to its
// area); the labels alone; the outlines thin and without dimensions (the map).
enum class Ink { All, Lines, Labels, Map };
void DrawPart(const Part& part, Transform t, Ink ink, Canvas* canvas);
// The part's labels placed on the page as the transform puts them.
std::vector<Label> PlacedLabels(const Part& part, Transform t);
