// SPDX-License-Identifier: GPL-2.0-or-later
// What a renderer of the sheets provides: pages in millimetres with strokes, fills and
// text. The cairo renderer makes PDF and SVG files of it, the plain SVG renderer text that
// needs no library.
#pragma once
#include <string>
#include <vector>

#include "templates/drawing.h"

struct Pen {
  float width = 0.3f;  // mm
  float dash = 0;      // length of the dashes and of the gaps between them, mm; 0 is solid
  float grey = 0;      // 0 black .. 1 white
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void BeginPage(float widthMm, float heightMm) = 0;
  virtual void EndPage() = 0;
  // Everything up to the next Unclip is drawn only inside this rectangle.
  virtual void Clip(const Box& box) = 0;
  virtual void Unclip() = 0;
  virtual void Polyline(const std::vector<Point>& points, bool closed, const Pen& pen) = 0;
  virtual void ArcStroke(Point centre, float radius, float from, float to, const Pen& pen) = 0;
  virtual void FillBox(const Box& box, float grey) = 0;
  // The text's base line starts, is centred or ends at `at` and runs at `degrees` clockwise
  // from the page's x direction.
  virtual void Write(Point at, const std::string& text, float size, Anchor anchor,
                     float degrees) = 0;
};
