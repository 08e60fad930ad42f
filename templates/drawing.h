// SPDX-License-Identifier: GPL-2.0-or-later
// A construction drawing in millimetres: parts made of lines, arcs, polygons, texts and
// dimension marks, with the lists printed beside them. y grows downwards, as on paper.
#pragma once
#include <string>
#include <variant>
#include <vector>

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
};

struct Drawing {
  std::string title;                    // "Conical horn 10.000 GHz 20.00 dBi"
  std::vector<std::string> inputs;      // "Design frequency = 10.000 GHz", ...
  std::vector<std::string> dimensions;  // "S2 = 197.0 mm", one to a line
  std::vector<std::string> table;       // rows of a table of figures, printed in narrow columns
  std::vector<std::string> notes;       // tabs and how to assemble
  std::vector<Part> parts;
};

// The smallest rectangle round a part's shapes, texts included as far as their size allows.
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};
Box PartBox(const Part& part);

// "name = 197.0 mm" and "name = 121.0 deg": one decimal.
std::string LengthLine(const std::string& name, float mm);
std::string AngleLine(const std::string& name, float degrees);
// A number with the given decimals, for titles, inputs and labels.
std::string Fixed(float value, int decimals);
