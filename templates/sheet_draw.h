// SPDX-License-Identifier: GPL-2.0-or-later
// The parts of a drawing drawn onto a canvas, at full size or reduced for the map.
#pragma once
#include "templates/canvas.h"
#include "templates/drawing.h"
#include "templates/sheet.h"

// Drawing coordinates to page coordinates: scaled, then moved.
struct Transform {
  float scale = 1, dx = 0, dy = 0;
  Point Apply(Point p) const { return {p.x * scale + dx, p.y * scale + dy}; }
};

Pen StrokePen(Stroke stroke);
// withText false (the map): only the outlines and lines, thin.
void DrawParts(const Drawing& drawing, const Layout& layout, Transform t, bool withText,
               Canvas* canvas);
