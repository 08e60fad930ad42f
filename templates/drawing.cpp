// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "templates/text_measure.h"

#include "calc/maths.h"

namespace {

using Ext = long double;

// A label's box reaches one size above the base line and this share below it: 3.5 mm text has a
// box 4.55 mm high.
constexpr float TextDescentPerSize = 0.3f;
constexpr float DimensionTextSize = 2.5f;
constexpr float DimensionTextLift = 1;  // from the dimension line to the label's box
constexpr float DimensionTick = 1.5f;
// The farthest a chord may lie from its arc, in mm, as long as MostChords does not cap the count.
constexpr Ext ChordSagitta = 0.05L;
constexpr int MostChords = 4000;

// The empty flag lets the first point set the box; otherwise (0, 0) would be counted in every
// part. With no point added the box stays all zero.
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

// As y grows downwards, 0 degrees is at the right of the centre and 90 below it.
Point OnArc(const Arc& arc, Ext degrees) {
  return {
      static_cast<float>(arc.centre.x + arc.radius * std::cos(degrees / ExactDegreesPerRadian)),
      static_cast<float>(arc.centre.y + arc.radius * std::sin(degrees / ExactDegreesPerRadian))};
}

// An arc from 45 to 200 degrees adds its two ends and then the points at 90 and 180; its ends
// alone would miss the lowest and leftmost points.
void AddArc(const Arc& arc, Bounds* bounds) {
  bounds->Add(OnArc(arc, arc.from));
  bounds->Add(OnArc(arc, arc.to));
  // The extreme points where the arc crosses an axis direction.
  for (Ext quarter = std::ceil(arc.from / 90.0L) * 90.0L; quarter < arc.to; quarter += 90.0L) {
    bounds->Add(OnArc(arc, quarter));
  }
}

void AddLabel(const Label& label, Bounds* bounds) {
  for (Point p : label.Corners()) bounds->Add(p);
}

Point Plus(Point a, Ext dx, Ext dy) {
  return {static_cast<float>(a.x + dx), static_cast<float>(a.y + dy)};
}

// Liang-Barsky: does the segment from p to q enter the rectangle?
bool SegmentMeetsRectangle(Point p, Point q, Ext left, Ext top, Ext right, Ext bottom) {
  // t0 to t1 is the stretch of the segment still inside the edges tested so far. From (-2, 0) to
  // (2, 0) with edges at x = -1 and 1 it shrinks to 0.25 .. 0.75.
  Ext t0 = 0, t1 = 1;
  const Ext dx = static_cast<Ext>(q.x) - p.x, dy = static_cast<Ext>(q.y) - p.y;
  const Ext edges[4][2] = {
      {-dx, p.x - left}, {dx, right - p.x}, {-dy, p.y - top}, {dy, bottom - p.y}};
  for (const auto& [step, room] : edges) {
    // Parallel to this edge, or a segment of no length: it is either outside for its whole length
    // or not limited by the edge.
    if (step == 0) {
      if (room < 0) return false;
      continue;
    }
    const Ext t = room / step;
    // A negative step enters through the edge and raises t0, a positive one leaves and lowers t1.
    // Equal values still pass, so touching counts as meeting.
    if (step < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

void AddChords(const Arc& arc, std::vector<Segment>* segments) {
  // The floor keeps the division below defined and the cosine from going under 0 for a tiny or
  // zero radius.
  const Ext r = std::max<Ext>(arc.radius, ChordSagitta);
  // The angle whose chord lies ChordSagitta from the arc. Radius 100 gives about 3.62 degrees, so
  // a quarter circle takes 25 chords.
  const Ext step =
      2.0L * std::acos(std::max<Ext>(0, 1.0L - ChordSagitta / r)) * ExactDegreesPerRadian;
  const int chords = std::clamp(
      static_cast<int>(std::ceil((arc.to - arc.from) / std::max<Ext>(step, 1e-3L))), 1, MostChords);
  Point last = OnArc(arc, arc.from);
  for (int i = 1; i <= chords; ++i) {
    // Each end is worked out from arc.from, not from the previous one, so rounding does not add up
    // and the last chord ends at arc.to.
    const Point next = OnArc(arc, arc.from + (static_cast<Ext>(arc.to) - arc.from) * i / chords);
    segments->push_back({last, next});
    last = next;
  }
}

void AddPolygon(const Polygon& polygon, std::vector<Segment>* segments) {
  for (size_t i = 1; i < polygon.points.size(); ++i)
    segments->push_back({polygon.points[i - 1], polygon.points[i]});
  // Two points are already joined by the one segment above; closing them would only repeat it
  // backwards.
  if (polygon.closed && polygon.points.size() > 2)
    segments->push_back({polygon.points.back(), polygon.points.front()});
}

// Every stroke of the part as segments; with `outlineOnly` the cut and fold lines alone.
std::vector<Segment> Strokes(const Part& part, bool outlineOnly) {
  auto wanted = [&](Stroke stroke) {
    return !outlineOnly || stroke == Stroke::Cut || stroke == Stroke::Fold;
  };
  std::vector<Segment> segments;
  for (const Shape& shape : part.shapes) {
    if (const auto* line = std::get_if<Line>(&shape)) {
      if (wanted(line->stroke)) segments.push_back({line->a, line->b});
    } else if (const auto* arc = std::get_if<Arc>(&shape)) {
      if (wanted(arc->stroke)) AddChords(*arc, &segments);
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      if (wanted(polygon->stroke)) AddPolygon(*polygon, &segments);
    } else if (const auto* dim = std::get_if<Dimension>(&shape)) {
      // A dimension has no stroke of its own to ask about, so it is left out here. Texts match no
      // branch and give no segments.
      if (outlineOnly) continue;
      for (const Line& line : DimensionLines(*dim)) segments.push_back({line.a, line.b});
    }
  }
  return segments;
}

}  // namespace

Box PartBox(const Part& part) {
  Bounds bounds;
  for (const Segment& segment : Strokes(part, false)) {
    bounds.Add(segment.a);
    bounds.Add(segment.b);
  }
  // Arcs reach their extreme points between the chords' ends.
  for (const Shape& shape : part.shapes) {
    if (const auto* arc = std::get_if<Arc>(&shape)) AddArc(*arc, &bounds);
  }
  // Labels count where they stand at first, without their slide.
  for (const Label& label : PartLabels(part)) AddLabel(label, &bounds);
  return bounds.box;
}

// Measured on each call, so it follows a changed size, as in a label scaled by Placed.
float Label::Width() const { return TextWidth(text, size); }

float Label::Height() const { return size * (1 + TextDescentPerSize); }

// For upright text the order is top left, top right, bottom right, bottom left; w and h are half
// the box's sides.
std::vector<Point> Label::Corners() const {
  const Ext radians = degrees / ExactDegreesPerRadian;
  const Ext ux = std::cos(radians), uy = std::sin(radians);  // along the base line
  const Ext vx = -uy, vy = ux;                               // from the top down
  const Ext w = Width() / 2.0L, h = Height() / 2.0L;
  return {Plus(centre, -ux * w - vx * h, -uy * w - vy * h),
          Plus(centre, ux * w - vx * h, uy * w - vy * h),
          Plus(centre, ux * w + vx * h, uy * w + vy * h),
          Plus(centre, -ux * w + vx * h, -uy * w + vy * h)};
}

Point Label::BaseCentre() const {
  const Ext radians = degrees / ExactDegreesPerRadian;
  // Half the height less the descent, 0.35 of the size: 1.225 mm below the centre for 3.5 mm text.
  const Ext down = Height() / 2.0L - TextDescentPerSize * size;
  return Plus(centre, -std::sin(radians) * down, std::cos(radians) * down);
}

// The text and size go in first because Width and Height need them. The centre's height is the
// inverse of BaseCentre, which leads back to text.at.y.
Label TextLabel(const Text& text) {
  Label label{{}, 0, text.text, text.size, {}};
  float x = text.at.x;
  if (text.anchor == Anchor::Left) x += label.Width() / 2;
  if (text.anchor == Anchor::Right) x -= label.Width() / 2;
  label.centre = {x, text.at.y - text.size + label.Height() / 2};
  label.slide = {text.slide, 0};
  return label;
}

Label DimensionLabel(const Dimension& dim) {
  const Ext dx = dim.b.x - dim.a.x, dy = dim.b.y - dim.a.y;
  // The floor keeps the divisions below defined when both ends coincide; the label then gets no
  // room to slide.
  const Ext length = std::max<Ext>(std::hypot(dx, dy), 1e-9L);
  const Ext nx = dy / length, ny = -dx / length;  // to the left of a -> b on the page
  Label label{{}, 0, dim.label, DimensionTextSize, {}};
  Ext degrees = std::atan2(dy, dx) * ExactDegreesPerRadian;
  // Brings the direction into -90 (excluded) to 90 (included) so that the text reads upright: a
  // line drawn from right to left, at 180 degrees, gets 0.
  if (degrees > 90 || degrees <= -90) degrees += degrees > 0 ? -180 : 180;
  label.degrees = static_cast<float>(degrees);
  const Ext side = dim.offset >= 0 ? 1 : -1;
  // The label goes beyond the line on the offset's own side. With offset -4 and a box 3.25 mm
  // high, out is -4 - (1 + 1.625) = -6.625; offset 0 counts as positive.
  const Ext out = dim.offset + side * (DimensionTextLift + label.Height() / 2.0L);
  label.centre = Plus({(dim.a.x + dim.b.x) / 2, (dim.a.y + dim.b.y) / 2}, nx * out, ny * out);
  // Half of what the line has left over: a 40 mm label on a 100 mm line may slide 30 mm either
  // way, one longer than its line not at all.
  const Ext room = std::max<Ext>(0, (length - label.Width()) / 2.0L);
  label.slide = {static_cast<float>(dx / length * room), static_cast<float>(dy / length * room)};
  return label;
}

std::vector<Line> DimensionLines(const Dimension& dim) {
  const Ext dx = dim.b.x - dim.a.x, dy = dim.b.y - dim.a.y;
  const Ext length = std::hypot(dx, dy);
  // Without a length there is no direction to offset or tick along, so nothing is drawn.
  if (length == 0) return {};
  const Ext ux = dx / length, uy = dy / length;
  const Ext nx = uy, ny = -ux;
  const Point a = Plus(dim.a, nx * dim.offset, ny * dim.offset);
  const Point b = Plus(dim.b, nx * dim.offset, ny * dim.offset);
  std::vector<Line> lines;
  // Extension lines join the measured points to the shifted line; at offset 0 they would have no
  // length.
  if (dim.offset != 0) {
    lines.push_back({dim.a, a, Stroke::Dimension});
    lines.push_back({dim.b, b, Stroke::Dimension});
  }
  lines.push_back({a, b, Stroke::Dimension});
  // Oblique ticks at both ends.
  const Ext tx = (ux + nx) * DimensionTick / 2, ty = (uy + ny) * DimensionTick / 2;
  // u + n points halfway between the line and its normal, so each tick crosses at 45 degrees,
  // about 2.1 mm from tip to tip.
  for (Point p : {a, b}) lines.push_back({Plus(p, -tx, -ty), Plus(p, tx, ty), Stroke::Dimension});
  return lines;
}

Label Placed(const Label& label, float degrees, float scale, Point offset) {
  const Ext radians = degrees / ExactDegreesPerRadian;
  const Ext c = std::cos(radians), s = std::sin(radians);
  Label placed = label;
  placed.centre = {
      static_cast<float>((label.centre.x * c - label.centre.y * s) * scale + offset.x),
      static_cast<float>((label.centre.x * s + label.centre.y * c) * scale + offset.y)};
  placed.size = label.size * scale;
  // A slide is a distance, not a place: it is turned and scaled but not moved by the offset.
  placed.slide = {static_cast<float>((label.slide.x * c - label.slide.y * s) * scale),
                  static_cast<float>((label.slide.x * s + label.slide.y * c) * scale)};
  // A label at 80 degrees turned by 90 comes to 170 and is set to -10. The half turn is about the
  // label's own centre, so its box and its two-way slide stay valid.
  Ext turned = static_cast<Ext>(label.degrees) + degrees;
  while (turned > 90) turned -= 180;
  while (turned <= -90) turned += 180;
  placed.degrees = static_cast<float>(turned);
  return placed;
}

std::vector<Label> PartLabels(const Part& part) {
  std::vector<Label> labels;
  for (const Shape& shape : part.shapes) {
    if (const auto* text = std::get_if<Text>(&shape)) labels.push_back(TextLabel(*text));
    if (const auto* dim = std::get_if<Dimension>(&shape)) {
      // An empty label means a dimension with lines only.
      if (!dim->label.empty()) labels.push_back(DimensionLabel(*dim));
    }
  }
  return labels;
}

std::vector<Segment> OutlineSegments(const Part& part) { return Strokes(part, true); }

bool SegmentMeetsLabel(Segment segment, const Label& label) {
  const Ext radians = label.degrees / ExactDegreesPerRadian;
  const Ext c = std::cos(radians), s = std::sin(radians);
  // Turns the point back by the label's angle about its centre, so that the slanted box becomes an
  // upright rectangle round (0, 0). The slide is not considered.
  auto local = [&](Point p) {
    const Ext x = static_cast<Ext>(p.x) - label.centre.x,
              y = static_cast<Ext>(p.y) - label.centre.y;
    return Point{static_cast<float>(x * c + y * s), static_cast<float>(-x * s + y * c)};
  };
  const Ext w = label.Width() / 2.0L, h = label.Height() / 2.0L;
  return SegmentMeetsRectangle(local(segment.a), local(segment.b), -w, -h, w, h);
}

std::vector<Segment> InkSegments(const Part& part) { return Strokes(part, false); }

bool SegmentMeetsBox(Segment segment, const Box& box) {
  return SegmentMeetsRectangle(segment.a, segment.b, box.left, box.top, box.right, box.bottom);
}

std::string Fixed(float value, int decimals) {
  char text[64];
  // snprintf cuts the text to fit the buffer and ends it with a null. The decimal sign follows the
  // C locale in force.
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

std::string LengthLine(const std::string& name, float mm) {
  // DisconeDrawing passes an empty name and cuts off the first three characters, so the separator
  // must remain " = ".
  return name + " = " + Fixed(mm, 1) + " mm";
}

std::string AngleLine(const std::string& name, float degrees) {
  return name + " = " + Fixed(degrees, 1) + " deg";
}
