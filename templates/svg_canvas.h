// SPDX-License-Identifier: GPL-2.0-or-later
// A canvas that writes one page as SVG text in millimetres, with no library behind it: the
// renderer of the browser build.
#pragma once
#include <string>

#include "templates/canvas.h"

class SvgCanvas : public Canvas {
 public:
  void BeginPage(float widthMm, float heightMm) override;
  void EndPage() override;
  void Clip(const Box& box) override;
  void Unclip() override;
  void Polyline(const std::vector<Point>& points, bool closed, const Pen& pen) override;
  void ArcStroke(Point centre, float radius, float from, float to, const Pen& pen) override;
  void FillBox(const Box& box, float grey) override;
  void Write(Point at, const std::string& text, float size, Anchor anchor, float degrees) override;

  const std::string& Text() const { return out_; }

 private:
  std::string out_;
  int clips_ = 0;
  bool clipped_ = false;
};

// Font size of the sheets' sans-serif face for a capital height of one millimetre.
constexpr float FontSizePerCapital = 1.0f / 0.72f;
