// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/tiling.h"

#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "templates/outline.h"

namespace {

constexpr float MarkArm = 4;  // half the size of an alignment cross
constexpr float MarkRing = 1.5f;

// A chain of lines that turns by less than this at a point runs straight on through it; one
// that turns by less than CornerTurn there is a curve drawn in steps.
constexpr long double StraightTurn = 0.02L;  // degrees
constexpr long double CornerTurn = 20;       // degrees

// How far the way a -> b -> c turns at b, degrees.
long double Turn(Point a, Point b, Point c) {
  const long double in = std::atan2(static_cast<long double>(b.y) - a.y, b.x - a.x);
  const long double out = std::atan2(static_cast<long double>(c.y) - b.y, c.x - b.x);
  long double turn = std::fabs(out - in) * ExactDegreesPerRadian;
  if (turn > 180) turn = 360 - turn;
  return turn;
}

// The core of a tile: the share of the part only it holds, its overlap with the next tiles
// left to them (the last row and column to their ends).
Box TileCore(const PagePlan& plan, const TiledPart& tiled, int row, int column) {
  const Box tile = plan.TileBox(tiled, row, column);
  return {tile.left, tile.top, column + 1 < tiled.columns ? tile.left + plan.StepX() : tile.right,
          row + 1 < tiled.rows ? tile.top + plan.StepY() : tile.bottom};
}

// Row by row, whether a tile holds what a builder cannot draw from the dimensions with a
// straightedge: an end or a corner of a cut, fold or mark line, or a stretch of a curve. A
// straight stretch between two such places is left to the straightedge.
std::vector<bool> FeatureTiles(const Part& part, const PagePlan& plan, const TiledPart& tiled) {
  std::vector<bool> printed(static_cast<size_t>(tiled.rows * tiled.columns), false);
  auto index = [&](float at, float start, float step, int count) {
    return std::clamp(static_cast<int>(std::floor((at - start) / step)), 0, count - 1);
  };
  auto point = [&](Point p) {
    const int c = index(p.x, tiled.box.left, plan.StepX(), tiled.columns);
    const int r = index(p.y, tiled.box.top, plan.StepY(), tiled.rows);
    printed[static_cast<size_t>(r * tiled.columns + c)] = true;
  };
  auto curve = [&](Segment s) {
    const int c0 = index(std::min(s.a.x, s.b.x), tiled.box.left, plan.StepX(), tiled.columns);
    const int c1 = index(std::max(s.a.x, s.b.x), tiled.box.left, plan.StepX(), tiled.columns);
    const int r0 = index(std::min(s.a.y, s.b.y), tiled.box.top, plan.StepY(), tiled.rows);
    const int r1 = index(std::max(s.a.y, s.b.y), tiled.box.top, plan.StepY(), tiled.rows);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        if (SegmentMeetsBox(s, TileCore(plan, tiled, r, c)))
          printed[static_cast<size_t>(r * tiled.columns + c)] = true;
      }
    }
  };
  for (const Shape& shape : part.shapes) {
    if (const auto* line = std::get_if<Line>(&shape)) {
      if (line->stroke == Stroke::Dimension) continue;
      point(line->a);
      point(line->b);
    } else if (const auto* arc = std::get_if<Arc>(&shape)) {
      if (arc->stroke == Stroke::Dimension) continue;
      Part only;
      only.shapes.push_back(*arc);
      for (const Segment& chord : InkSegments(only)) curve(chord);
    } else if (const auto* polygon = std::get_if<Polygon>(&shape)) {
      const std::vector<Point>& p = polygon->points;
      const size_t n = p.size();
      if (polygon->stroke == Stroke::Dimension || n == 0) continue;
      // How the chain turns at each point; an open chain's ends are corners.
      std::vector<long double> turns(n, 180);
      for (size_t i = 0; i < n; ++i) {
        const bool end = !polygon->closed && (i == 0 || i + 1 == n);
        if (!end && n > 2) turns[i] = Turn(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
        if (turns[i] > StraightTurn) point(p[i]);
      }
      const size_t edges = polygon->closed ? n : n - 1;
      for (size_t i = 0; i < edges; ++i) {
        const size_t j = (i + 1) % n;
        const bool bends = (turns[i] > StraightTurn && turns[i] < CornerTurn) ||
                           (turns[j] > StraightTurn && turns[j] < CornerTurn);
        if (bends) curve({p[i], p[j]});
      }
    }
  }
  return printed;
}

// A plain rectangle, cut and nothing else: a builder marks it out from its two sizes.
bool PlainRectangle(const Part& part) {
  for (const Shape& shape : part.shapes) {
    const auto* line = std::get_if<Line>(&shape);
    const auto* arc = std::get_if<Arc>(&shape);
    const auto* polygon = std::get_if<Polygon>(&shape);
    if (arc != nullptr || (line != nullptr && line->stroke != Stroke::Dimension) ||
        (polygon != nullptr && polygon->stroke != Stroke::Cut &&
         polygon->stroke != Stroke::Dimension))
      return false;
  }
  const std::vector<Contour> outline = CutContours(part);
  if (outline.size() != 1 || !outline[0].closed || outline[0].points.size() != 4) return false;
  const std::vector<Point>& p = outline[0].points;
  for (size_t i = 0; i < 4; ++i) {
    if (std::fabs(Turn(p[(i + 3) % 4], p[i], p[(i + 1) % 4]) - 90) > StraightTurn) return false;
  }
  return true;
}

void AlignmentMark(Point p, Canvas* canvas) {
  const Pen pen{0.2f, 0, 0};
  canvas->Polyline({{p.x - MarkArm, p.y}, {p.x + MarkArm, p.y}}, false, pen);
  canvas->Polyline({{p.x, p.y - MarkArm}, {p.x, p.y + MarkArm}}, false, pen);
  canvas->ArcStroke(p, MarkRing, 0, 360, pen);
}

}  // namespace

std::string TileName(int row, int column) {
  std::string letters;
  for (int r = row + 1; r > 0; r = (r - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (r - 1) % 26));
  return letters + std::to_string(column + 1);
}

std::pair<int, int> TileSpan(float from, float to, float start, float size, float step, int count) {
  const int first = std::max(0, static_cast<int>(std::ceil((from - start - size) / step)));
  const int last = std::min(count - 1, static_cast<int>(std::floor((to - start) / step)));
  return {first, last};
}

Box LabelExtent(const Label& label) {
  const std::vector<Point> corners = label.Corners();
  Box extent{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (Point p : corners) {
    extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
              std::max(extent.bottom, p.y)};
  }
  return extent;
}

Box PagePlan::TileBox(const TiledPart& part, int row, int column) const {
  const float left = part.box.left + static_cast<float>(column) * StepX();
  const float top = part.box.top + static_cast<float>(row) * StepY();
  return {left, top, left + area.Width(), top + area.Height()};
}

Transform PagePlan::TileTransform(const TiledPart& part, int row, int column) const {
  const Box tile = TileBox(part, row, column);
  return {1, area.left - tile.left, area.top - tile.top, false};
}

TiledPart TilePart(const Drawing& drawing, size_t index, const PagePlan& plan) {
  TiledPart tiled;
  const Part& part = drawing.parts[index];
  tiled.part = index;
  tiled.box = PartBox(part);
  tiled.columns =
      std::max(1, static_cast<int>(std::ceil((tiled.box.Width() - TileOverlap) / plan.StepX())));
  tiled.rows =
      std::max(1, static_cast<int>(std::ceil((tiled.box.Height() - TileOverlap) / plan.StepY())));
  // A part not cut from the sheet (a wire, a rod) larger than a page is built to its listed
  // size: tiles of it would only repeat what the cut parts' marks show.
  if (part.reference) {
    tiled.byDimensions = true;
    return tiled;
  }
  if (PlainRectangle(part)) {
    const std::vector<Point> p = CutContours(part)[0].points;
    tiled.byDimensions = true;
    tiled.sideA = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    tiled.sideB = std::hypot(p[2].x - p[1].x, p[2].y - p[1].y);
    return tiled;
  }
  const std::vector<bool> printed = FeatureTiles(part, plan, tiled);
  for (int r = 0; r < tiled.rows; ++r) {
    for (int c = 0; c < tiled.columns; ++c) {
      if (printed[static_cast<size_t>(r * tiled.columns + c)]) tiled.tiles.push_back({r, c, -1});
    }
  }
  return tiled;
}

// Crosses in the middle of every overlap, at a quarter, half and three quarters of the tile:
// both tiles that share an overlap print the same crosses at the same place of the part.
void AlignmentMarks(const PagePlan& plan, const TiledPart& part, int row, int column,
                    Canvas* canvas) {
  const Box tile = plan.TileBox(part, row, column);
  const Transform t = plan.TileTransform(part, row, column);
  const float w = tile.Width(), h = tile.Height();
  for (float f : {0.25f, 0.5f, 0.75f}) {
    if (column > 0) AlignmentMark(t.Apply({tile.left + TileOverlap / 2, tile.top + f * h}), canvas);
    if (column + 1 < part.columns)
      AlignmentMark(t.Apply({tile.right - TileOverlap / 2, tile.top + f * h}), canvas);
    if (row > 0) AlignmentMark(t.Apply({tile.left + f * w, tile.top + TileOverlap / 2}), canvas);
    if (row + 1 < part.rows)
      AlignmentMark(t.Apply({tile.left + f * w, tile.bottom - TileOverlap / 2}), canvas);
  }
}
