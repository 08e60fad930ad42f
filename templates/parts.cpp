// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/parts.h"

#include <algorithm>
#include <cmath>

#include "calc/maths.h"

namespace {

using Ext = long double;

constexpr float LargestTab = 10;
constexpr float SmallestTab = 3;
constexpr Ext TabChamfer = 0.5L;  // a tab's ends slope in by this fraction of its width

// Sums are kept in long double and narrowed to float only here, when a point is stored.
Point At(Ext x, Ext y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// With y down the page, 90 degrees points straight down and growing angles turn clockwise as seen.
Point Polar(Ext radius, Ext degrees) {
  return At(radius * std::cos(degrees / ExactDegreesPerRadian),
            radius * std::sin(degrees / ExactDegreesPerRadian));
}

// A tab beyond the edge a -> b, on its left on the page; the edge itself becomes a fold.
void AddTab(Part* part, Point a, Point b, float width) {
  // (nx, ny) is the edge's direction turned to its left and scaled to the tab's width: an edge
  // running right gets its tab above. So the order of a and b decides the side, and they must
  // differ, since the length divides.
  const Ext dx = b.x - a.x, dy = b.y - a.y;
  const Ext length = std::hypot(dx, dy);
  const Ext ux = dx / length, uy = dy / length, nx = uy * width, ny = -ux * width;
  // The quarter limit keeps the tab's outer edge at least half as long as the fold. A tab 10 wide
  // slopes in by 5 on a long edge, but on an edge of 12 by only 3, leaving 6 outside.
  const Ext inset = std::min<Ext>(width * TabChamfer, length / 4);
  // Left open, so that the edge from b back to a is not cut: it is drawn only as the fold below.
  part->shapes.push_back(Polygon{{a, At(a.x + nx + ux * inset, a.y + ny + uy * inset),
                                  At(b.x + nx - ux * inset, b.y + ny - uy * inset), b},
                                 false,
                                 Stroke::Cut});
  part->shapes.push_back(Line{a, b, Stroke::Fold});
}

}  // namespace

// An inside diameter of 50 in 1 mm sheet gives pi x 51, about 160.2 mm.
float MidCircumference(float insideDiameter, float sheetMm) {
  return static_cast<float>(Pi * (static_cast<Ext>(insideDiameter) + sheetMm));
}

// The sine must lie strictly between 0 and 1, or the divisor is zero. With sine 0.6 (cosine 0.8)
// and 0.96 mm sheet the radius grows by 0.96 / (2 x 0.48) = 1 mm.
float MidSectorRadius(float insideRadius, float sine, float sheetMm) {
  const Ext s = sine, c = std::sqrt(1.0L - s * s);
  return static_cast<float>(insideRadius + sheetMm / (2.0L * s * c));
}

std::string SheetNote(float sheetMm) {
  return sheetMm > 0 ? "Rolled parts are drawn at the sheet's middle."
                     : "Rolled parts are drawn for a thin sheet.";
}

// A tenth of the size, rounded to the nearest half millimetre and then held to the limits: 73
// gives 7.5, 20 gives 3, 200 gives 10.
float TabWidth(float size) {
  const float tab = std::round(size / 10 * 2) / 2;
  return std::clamp(tab, SmallestTab, LargestTab);
}

void AddCentreMark(Part* part, Point at, float arm) {
  part->shapes.push_back(Line{{at.x - arm, at.y}, {at.x + arm, at.y}, Stroke::Mark});
  part->shapes.push_back(Line{{at.x, at.y - arm}, {at.x, at.y + arm}, Stroke::Mark});
}

namespace {

// The label crosses none of the part's lines (dimension lines aside) and overlaps none of
// its labels.
bool Clears(const Part& part, const Label& label) {
  std::vector<Segment> lines = OutlineSegments(part);
  for (const Shape& shape : part.shapes) {
    const auto* line = std::get_if<Line>(&shape);
    // Centre marks and phase centre ticks are straight Mark lines, so labels added after them keep
    // off them too.
    if (line != nullptr && line->stroke == Stroke::Mark) lines.push_back({line->a, line->b});
  }
  if (std::any_of(lines.begin(), lines.end(),
                  [&](const Segment& s) { return SegmentMeetsLabel(s, label); }))
    return false;
  const std::vector<Point> corners = label.Corners();
  for (const Label& other : PartLabels(part)) {
    const std::vector<Point> theirs = other.Corners();
    for (size_t i = 0; i < 4; ++i) {
      // The edges of each label are tested against the other, so the answer does not depend on
      // which one is the larger or was there first.
      if (SegmentMeetsLabel({corners[i], corners[(i + 1) % 4]}, other) ||
          SegmentMeetsLabel({theirs[i], theirs[(i + 1) % 4]}, label))
        return false;
    }
  }
  return true;
}

constexpr float StripGap = 1.5f;

// The last resort for a label, placed without a Clears test. The base line lies the gap and one
// text size below the part's box: at size 2.5 under a box ending at 100, it is at 104. Half the
// box's width is given as the slide.
void AddToStrip(Part* part, const std::string& text, float size) {
  const Box box = PartBox(*part);
  const float width = box.Width();
  part->shapes.push_back(Text{{(box.left + box.right) / 2, box.bottom + StripGap + size},
                              text,
                              size,
                              Anchor::Centre,
                              width / 2});
}

}  // namespace

void AddLabel(Part* part, Point at, const std::string& text, float size, float slide) {
  // From 3.5 this tries nine sizes down to 1.5. The small allowance keeps SmallestLabel itself
  // among them; a size that starts below it goes straight to the strip.
  for (float s = size; s >= SmallestLabel - 1e-3f; s -= 0.25f) {
    // The text's base line lies below its middle by a little under half its size.
    const Text candidate{{at.x, at.y + s * 0.35f}, text, s, Anchor::Centre, slide};
    if (Clears(*part, TextLabel(candidate))) {
      part->shapes.push_back(candidate);
      return;
    }
  }
  AddToStrip(part, text, size);
}

// An offset of 5 is tried at 5, -5, 10, -10 and 15; an offset of 0 has no other side, so 3 mm
// stands in for it: 3, -3, 6, -6, 9. Only the label is tested, not the dimension's own lines.
void AddDimension(Part* part, const Dimension& dim) {
  for (float factor : {1.0f, -1.0f, 2.0f, -2.0f, 3.0f}) {
    Dimension moved = dim;
    moved.offset = dim.offset == 0 ? factor * 3 : dim.offset * factor;
    if (Clears(*part, DimensionLabel(moved))) {
      part->shapes.push_back(moved);
      return;
    }
  }
  // The dimension keeps its lines at the offset first asked for, and only its text moves to the
  // strip.
  Dimension bare = dim;
  bare.label.clear();
  part->shapes.push_back(bare);
  AddToStrip(part, dim.label, 2.5f);
}

void AddSector(Part* part, float outer, float inner, float degrees, float tab) {
  // Centred on 90, straight down the page: a sector of 120 degrees runs from 30 to 150.
  const Ext from = 90.0L - degrees / 2.0L, to = 90.0L + degrees / 2.0L;
  part->shapes.push_back(
      Arc{{0, 0}, outer, static_cast<float>(from), static_cast<float>(to), Stroke::Cut});
  // With no inner radius the straight edges meet at the apex, and there is no inner arc to cut.
  if (inner > 0) {
    part->shapes.push_back(
        Arc{{0, 0}, inner, static_cast<float>(from), static_cast<float>(to), Stroke::Cut});
  }
  // The edge at `from` is cut; the one at `to` folds, with the tab beyond it.
  part->shapes.push_back(Line{Polar(inner, from), Polar(outer, from), Stroke::Cut});
  // Taken from the outside inwards, so that the edge's left is the side away from the sector.
  AddTab(part, Polar(outer, to), Polar(inner, to), tab);
  AddCentreMark(part, {0, 0}, 3);
}

void AddSectorLabel(Part* part, float outer, float inner, float degrees, const std::string& text,
                    float size) {
  // For radii 100 and 40 and 120 degrees, the label is centred at radius 70 and angle 120.
  AddLabel(part, Polar(inner + (static_cast<Ext>(outer) - inner) / 2.0L, 90.0L + degrees / 4.0L),
           text, size);
}

void AddPhaseCentreTicks(Part* part, Point left, Point right, float outside, float size) {
  // At most a sixth of the way across, so the two ticks leave the middle two thirds free on a
  // narrow part: 24 mm across gives ticks of 4.
  const float tick = std::min(6.0f, (right.x - left.x) / 6);
  part->shapes.push_back(Line{left, {left.x + tick, left.y}, Stroke::Mark});
  part->shapes.push_back(Line{{right.x - tick, right.y}, right, Stroke::Mark});
  const float width = TextLabel(Text{{}, PhaseCentreMarkText, size}).Width();
  // The base line lies below the text's middle by a little under half its size.
  const Text inside{{left.x + tick + 1 + width / 2, left.y + size * 0.35f},
                    PhaseCentreMarkText,
                    size,
                    Anchor::Centre};
  if (Clears(*part, TextLabel(inside))) {
    part->shapes.push_back(inside);
  } else {
    // This place is not tested against the part's lines; `outside` has to be chosen clear of them.
    part->shapes.push_back(Text{{outside + 1 + width / 2, left.y + size * 0.35f},
                                PhaseCentreMarkText,
                                size,
                                Anchor::Centre});
  }
}

void AddWrap(Part* part, float circumference, float length, float tab) {
  // Starts at the top right and runs round by the left to the bottom right, left open there: the
  // right-hand edge is the fold that AddTab draws.
  part->shapes.push_back(Polygon{
      {{circumference, 0}, {0, 0}, {0, length}, {circumference, length}}, false, Stroke::Cut});
  AddTab(part, {circumference, 0}, {circumference, length}, tab);
}

void AddDisc(Part* part, float diameter) {
  part->shapes.push_back(Arc{{0, 0}, diameter / 2, 0, 360, Stroke::Cut});
  // The arm is never more than half the radius, so the cross stays well inside a small disc: 2 mm
  // for a diameter of 8.
  AddCentreMark(part, {0, 0}, std::min(3.0f, diameter / 4));
}

void AddTrapezoid(Part* part, float top, float bottom, float height, float tab) {
  const Point tl{-top / 2, 0}, tr{top / 2, 0}, br{bottom / 2, height}, bl{-bottom / 2, height};
  part->shapes.push_back(Line{tl, tr, Stroke::Cut});
  part->shapes.push_back(Line{bl, br, Stroke::Cut});
  if (tab > 0) {
    // The left edge is taken upwards and the right one downwards, which puts both tabs outside.
    AddTab(part, bl, tl, tab);
    AddTab(part, tr, br, tab);
  } else {
    part->shapes.push_back(Line{tr, br, Stroke::Cut});
    part->shapes.push_back(Line{tl, bl, Stroke::Cut});
  }
  // Centre marks at the middle of both parallel sides.
  part->shapes.push_back(Line{{0, 0}, {0, std::min(3.0f, height / 4)}, Stroke::Mark});
  part->shapes.push_back(Line{{0, height}, {0, height - std::min(3.0f, height / 4)}, Stroke::Mark});
}
