// SPDX-License-Identifier: GPL-2.0-or-later
// A construction drawing in millimetres: parts made of lines, arcs, polygons, texts and
// dimension marks, with the lists printed beside them. y grows downwards, as on paper.
#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "patterns/report.h"

struct Point {
  float x = 0, y = 0;
};

// Cut: solid, the outline to cut along. Fold: dashed, a bend or fold line. Mark: thin, a
// centre mark, a position or a guide drawn on the part. Dimension: thin, with its label.
enum class Stroke { Cut, Fold, Mark, Dimension };

struct Line {
  Point a, b;
  Stroke stroke = Stroke::Cut;
};
// From angle `from` to angle `to` (degrees, growing clockwise on the page), to > from.
struct Arc {
  Point centre;
  float radius = 0, from = 0, to = 0;
  Stroke stroke = Stroke::Cut;
};
struct Polygon {
  std::vector<Point> points;
  bool closed = true;
  Stroke stroke = Stroke::Cut;
};
enum class Anchor { Left, Centre, Right };
struct Text {
  Point at;  // the base line's start, centre or end
  std::string text;
  float size = 3.5f;  // height of a capital, mm
  Anchor anchor = Anchor::Left;
  float slide = 0;  // how far it may move along its base line either way to clear a tile edge
};
// A measured distance from a to b, drawn `offset` mm to the left of the direction a -> b.
struct Dimension {
  Point a, b;
  float offset = 0;
  std::string label;
};

using Shape = std::variant<Line, Arc, Polygon, Text, Dimension>;

struct Part {
  std::string name;
  std::vector<Shape> shapes;
  // Not cut from the sheet: drawn for its size only (a rod, a wire).
  bool reference = false;
};

// A table of figures printed with the lists: a header over right-aligned columns.
struct Table {
  std::string title;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct Drawing {
  float sheetMm = 0;  // the sheet's thickness the rolled parts are developed for
  // How the program is told another thickness, where it can be: the desktop programs'
  // option; empty in the browser, which has none.
  std::string sheetSetting;
  std::string title;                    // "Conical horn 10.000 GHz 20.00 dBi"
  std::vector<std::string> inputs;      // "Design frequency = 10.000 GHz", ...
  std::vector<std::string> dimensions;  // "S2 = 197.0 mm", one to a line: inside sizes
  // The flat parts' sizes as cut, developed for the sheet's thickness (at its middle, or
  // widened where a wall reaches across another's edge): listed apart from the inside sizes.
  std::vector<std::string> developed;
  Table table;
  std::vector<std::string> notes;  // tabs and how to assemble
  std::vector<Part> parts;
  // What the design radiates, for the PDF's last page; none where the page has no antenna.
  std::optional<PatternReport> pattern;
};

// The smallest rectangle round a part's shapes, texts included as far as their size allows.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};
Box PartBox(const Part& part);

// A text as it stands on the page: the middle of its box, the direction of its base line
// (degrees clockwise from x) and its size.
struct Label {
  Point centre;
  float degrees = 0;
  std::string text;
  float size = 3.5f;
  Point slide;  // the centre may lie anywhere from centre - slide to centre + slide
  float Width() const;
  float Height() const;
  // The corners of its box, round in order.
  std::vector<Point> Corners() const;
  // Where its base line's middle lies, for a renderer that writes centred text.
  Point BaseCentre() const;
};
Label TextLabel(const Text& text);
// The label of a dimension: beyond the dimension line, on the side away from the measured
// part, never upside down; free to slide along the line as far as it stays beside it.
Label DimensionLabel(const Dimension& dim);
// The dimension line and its extension lines, drawn thin.
std::vector<Line> DimensionLines(const Dimension& dim);
// The label turned with its part by `degrees` round the origin and then scaled and moved;
// turned back upright where the turn would leave it upside down.
Label Placed(const Label& label, float degrees, float scale, Point offset);

struct Segment {
  Point a, b;
};
// The part's texts and dimension labels.
std::vector<Label> PartLabels(const Part& part);
// Its cut and fold lines, arcs as chords short enough to follow the curve within 0.05 mm.
std::vector<Segment> OutlineSegments(const Part& part);
// Every line the part draws, cut, fold, mark or dimension, arcs as chords.
std::vector<Segment> InkSegments(const Part& part);
// True when the segment crosses or touches the box.
bool SegmentMeetsBox(Segment segment, const Box& box);
// True when the segment crosses or touches the label's box.
bool SegmentMeetsLabel(Segment segment, const Label& label);

// "name = 197.0 mm" and "name = 121.0 deg": one decimal.
std::string LengthLine(const std::string& name, float mm);
std::string AngleLine(const std::string& name, float degrees);
// A number with the given decimals, for titles, inputs and labels.
std::string Fixed(float value, int decimals);
