// SPDX-License-Identifier: GPL-2.0-or-later
// The cairo renderer: the canvas as a PDF of any number of pages, or as an SVG of one page,
// kept in memory until Finish.
#pragma once
#include <string>
#include <utility>

#include "templates/canvas.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

class CairoCanvas : public Canvas {
 public:
  enum class Kind { Pdf, Svg };
  // A PDF's creation date is createdAt (ISO 8601, "2011-07-07T12:00:00"), so that the same
  // drawing at the same time gives the same bytes; empty: the moment it is made.
  CairoCanvas(Kind kind, std::string createdAt = {})
      : kind_(kind), createdAt_(std::move(createdAt)) {}
  ~CairoCanvas() override;

  void BeginPage(float widthMm, float heightMm) override;
  void EndPage() override;
  void Clip(const Box& box) override;
  void Unclip() override;
  void Polyline(const std::vector<Point>& points, bool closed, const Pen& pen) override;
  void ArcStroke(Point centre, float radius, float from, float to, const Pen& pen) override;
  void FillBox(const Box& box, float grey) override;
  void Write(Point at, const std::string& text, float size, Anchor anchor, float degrees) override;

  // Ends the document; false if cairo reported a fault. The bytes are then in Bytes().
  bool Finish();
  const std::string& Bytes() const { return bytes_; }

 private:
  void Stroke(const Pen& pen);

  Kind kind_;
  std::string createdAt_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::string bytes_;
  bool clipped_ = false;
};
