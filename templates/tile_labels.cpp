// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/tile_labels.h"

#include <algorithm>
#include <cmath>

#include "templates/tiling.h"

namespace {

constexpr int LabelSlideSteps = 40;  // the places tried along a label's slide, each way
constexpr float LabelShiftStep = 1;  // mm, between the places tried along a label's base line
constexpr float RadiansPerDegree = 0.017453292519943295769f;

}  // namespace

void PlaceTileLabels(const Part& part, const PagePlan& plan, TiledPart* tiled) {
  std::vector<int> pageOf(static_cast<size_t>(tiled->rows * tiled->columns), -1);
  for (const TilePage& tile : tiled->tiles)
    pageOf[static_cast<size_t>(tile.row * tiled->columns + tile.column)] = tile.page;
  const float w = plan.area.Width(), h = plan.area.Height();
  auto holder = [&](const Box& extent, bool whole, TilePage* found) {
    // A tile holds the span whole when it starts before the span and ends after it.
    const auto [c0, c1] =
        whole
            ? TileSpan(extent.right, extent.left, tiled->box.left, w, plan.StepX(), tiled->columns)
            : TileSpan(extent.left, extent.right, tiled->box.left, w, plan.StepX(), tiled->columns);
    const auto [r0, r1] =
        whole ? TileSpan(extent.bottom, extent.top, tiled->box.top, h, plan.StepY(), tiled->rows)
              : TileSpan(extent.top, extent.bottom, tiled->box.top, h, plan.StepY(), tiled->rows);
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        const int page = pageOf[static_cast<size_t>(r * tiled->columns + c)];
        if (page >= 0) {
          *found = {r, c, page};
          return true;
        }
      }
    }
    return false;
  };
  const std::vector<Segment> outline = OutlineSegments(part);
  auto clear = [&](const Label& label) {
    return std::none_of(outline.begin(), outline.end(),
                        [&](const Segment& s) { return SegmentMeetsLabel(s, label); });
  };
  for (const Label& label : PartLabels(part)) {
    std::vector<Point> offsets;
    for (int step = 1; step <= LabelSlideSteps; ++step) {
      const float f = static_cast<float>(step) / LabelSlideSteps;
      offsets.push_back({label.slide.x * f, label.slide.y * f});
      offsets.push_back({-label.slide.x * f, -label.slide.y * f});
    }
    const float radians = label.degrees * RadiansPerDegree;
    for (float d = LabelShiftStep; d <= label.Width(); d += LabelShiftStep) {
      offsets.push_back({std::cos(radians) * d, std::sin(radians) * d});
      offsets.push_back({-std::cos(radians) * d, -std::sin(radians) * d});
    }
    TilePage tile;
    Label moved = label;
    bool held = holder(LabelExtent(label), true, &tile);
    for (size_t k = 0; k < offsets.size() && !held; ++k) {
      moved.centre = {label.centre.x + offsets[k].x, label.centre.y + offsets[k].y};
      held = holder(LabelExtent(moved), true, &tile) && clear(moved);
    }
    if (!held) {
      moved = label;
      held = holder({label.centre.x, label.centre.y, label.centre.x, label.centre.y}, false, &tile);
    }
    if (held) tiled->labels.push_back({tile, moved});
  }
}
