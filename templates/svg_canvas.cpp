// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/svg_canvas.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "calc/maths.h"

namespace {

using Ext = long double;

// Writes a page as SVG text, appended to one string as the drawing calls arrive. BeginPage empties
// that string, so only the latest page is held, and EndPage closes it. Clip opens a group that
// Unclip must close before the document ends. Numbers, greys and text pass through the small
// formatting helpers first.
std::string Num(Ext value) {
  char text[48];
  // Three fixed decimals ensure there is a point, so stripping zeros turns 100.000 into 100 and
  // cannot eat into the whole number.
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as -0.000 and would be left as "-0".
  if (s == "-0") s = "0";
  return s;
}

std::string Grey(float grey) {
  // The grey runs from 0, black, to 1, white, so each level fits two hex digits: 0.5 rounds to
  // 128, "#808080".
  const int level = static_cast<int>(std::lround(grey * 255));
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", level, level, level);
  return text;
}

void Put(std::string* out, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) out->append(piece);
}

std::string StrokeAttributes(const Pen& pen) {
  std::string s;
  Put(&s, {" fill=\"none\" stroke=\"", Grey(pen.grey), "\" stroke-width=\"", Num(pen.width), "\""});
  if (pen.dash > 0) Put(&s, {" stroke-dasharray=\"", Num(pen.dash), " ", Num(pen.dash), "\""});
  return s;
}

std::string Escaped(const std::string& text) {
  std::string s;
  // Each character is looked at once, so the ampersand of an entity just added is not escaped
  // again.
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

}  // namespace

// The viewBox repeats the size in mm, so one drawing unit is one millimetre.
void SvgCanvas::BeginPage(float widthMm, float heightMm) {
  const std::string w = Num(widthMm), h = Num(heightMm);
  out_.clear();
  Put(&out_, {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
              "xmlns=\"http://www.w3.org/2000/svg\" width=\"",
              w, "mm\" height=\"", h, "mm\" viewBox=\"0 0 ", w, " ", h,
              "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"});
}

void SvgCanvas::EndPage() {
  Unclip();
  out_ += "</svg>\n";
}

// Closes an earlier clip first, so clips replace each other and do not nest. The counter gives
// each a fresh id.
void SvgCanvas::Clip(const Box& box) {
  Unclip();
  std::string id = "c";
  id += std::to_string(++clips_);
  Put(&out_, {"<clipPath id=\"", id, "\"><rect x=\"", Num(box.left), "\" y=\"", Num(box.top),
              "\" width=\"", Num(box.Width()), "\" height=\"", Num(box.Height()),
              "\"/></clipPath>\n<g clip-path=\"url(#", id, ")\">\n"});
  clipped_ = true;
}

// Does nothing when no clip is open, so EndPage and Clip can call it regardless.
void SvgCanvas::Unclip() {
  if (clipped_) out_ += "</g>\n";
  clipped_ = false;
}

void SvgCanvas::Polyline(const std::vector<Point>& points, bool closed, const Pen& pen) {
  if (points.size() < 2) return;
  out_ += closed ? "<polygon points=\"" : "<polyline points=\"";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) out_ += ' ';
    Put(&out_, {Num(points[i].x), ",", Num(points[i].y)});
  }
  Put(&out_, {"\"", StrokeAttributes(pen), "/>\n"});
}

void SvgCanvas::ArcStroke(Point centre, float radius, float from, float to, const Pen& pen) {
  // An SVG arc that ends where it starts draws nothing, so a full turn becomes a circle.
  if (to - from >= 360) {
    Put(&out_, {"<circle cx=\"", Num(centre.x), "\" cy=\"", Num(centre.y), "\" r=\"", Num(radius),
                "\"", StrokeAttributes(pen), "/>\n"});
    return;
  }
  auto at = [&](Ext degrees) {
    std::string p;
    Put(&p, {Num(centre.x + radius * std::cos(degrees / ExactDegreesPerRadian)), ",",
             Num(centre.y + radius * std::sin(degrees / ExactDegreesPerRadian))});
    return p;
  };
  // Two arcs join the same ends; this flag picks the longer one, as for 0 to 270 degrees. The
  // sweep flag is fixed at 1, so angles must rise from start to end.
  const bool large = to - from > 180;
  Put(&out_, {"<path d=\"M", at(from), " A", Num(radius), ",", Num(radius), " 0 ",
              large ? "1" : "0", " 1 ", at(to), "\"", StrokeAttributes(pen), "/>\n"});
}

void SvgCanvas::FillBox(const Box& box, float grey) {
  Put(&out_, {"<rect x=\"", Num(box.left), "\" y=\"", Num(box.top), "\" width=\"", Num(box.Width()),
              "\" height=\"", Num(box.Height()), "\" fill=\"", Grey(grey), "\"/>\n"});
}

void SvgCanvas::Write(Point at, const std::string& text, float size, Anchor anchor, float degrees) {
  // Indexed by the anchor's numeric value, so the order must match the enum.
  static const char* const Anchors[] = {"start", "middle", "end"};
  Put(&out_, {"<text x=\"", Num(at.x), "\" y=\"", Num(at.y),
              "\" font-family=\"sans-serif\" font-size=\"", Num(size * FontSizePerCapital),
              "\" text-anchor=\"", Anchors[static_cast<int>(anchor)], "\""});
  // Turns about the text's own anchor point, which therefore stays in place.
  if (degrees != 0)
    Put(&out_, {" transform=\"rotate(", Num(degrees), " ", Num(at.x), " ", Num(at.y), ")\""});
  Put(&out_, {">", Escaped(text), "</text>\n"});
}
