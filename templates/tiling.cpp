// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/tiling.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MarkArm = 4;  // half the size of an alignment cross
constexpr float MarkRing = 1.5f;

// Row by row, whether a line or a label of the part lies on each tile.
std::vector<bool> InkedTiles(const Part& part, const PagePlan& plan, const TiledPart& tiled) {
  std::vector<bool> inked(static_cast<size_t>(tiled.rows * tiled.columns), false);
  const float w = plan.area.Width(), h = plan.area.Height();
  auto mark = [&](const Box& extent, auto&& meets) {
    const auto [c0, c1] =
        TileSpan(extent.left, extent.right, tiled.box.left, w, plan.StepX(), tiled.columns);
    const auto [r0, r1] =
        TileSpan(extent.top, extent.bottom, tiled.box.top, h, plan.StepY(), tiled.rows);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const size_t k = static_cast<size_t>(r * tiled.columns + c);
        if (!inked[k] && meets(plan.TileBox(tiled, r, c))) inked[k] = true;
      }
    }
  };
  for (const Segment& s : InkSegments(part)) {
    const Box extent{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                     std::max(s.a.y, s.b.y)};
    mark(extent, [&](const Box& tile) { return SegmentMeetsBox(s, tile); });
  }
  for (const Label& label : PartLabels(part))
    mark(LabelExtent(label), [](const Box&) { return true; });
  return inked;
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

TiledPart TilePart(const Drawing& drawing, size_t index, const PagePlan& plan, int* nextPage) {
  TiledPart tiled;
  tiled.part = index;
  tiled.box = PartBox(drawing.parts[index]);
  tiled.columns =
      std::max(1, static_cast<int>(std::ceil((tiled.box.Width() - TileOverlap) / plan.StepX())));
  tiled.rows =
      std::max(1, static_cast<int>(std::ceil((tiled.box.Height() - TileOverlap) / plan.StepY())));
  const std::vector<bool> inked = InkedTiles(drawing.parts[index], plan, tiled);
  for (int r = 0; r < tiled.rows; ++r) {
    for (int c = 0; c < tiled.columns; ++c) {
      if (inked[static_cast<size_t>(r * tiled.columns + c)])
        tiled.tiles.push_back({r, c, (*nextPage)++});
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
