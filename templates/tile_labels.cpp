// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/tile_labels.h"

#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "templates/tiling.h"

namespace {

constexpr int LabelSlideSteps = 40;  // the places tried along a label's slide, each way
constexpr float LabelShiftStep = 1;  // mm, between the places tried along a label's base line
constexpr float LabelShiftWidths = 2;
constexpr float LabelClearance = 1;  // mm, from a label moved along its base line to a line  // how
                                     // far it may go along it, in its own widths

}  // namespace

void PlaceTileLabels(const Part& part, const PagePlan& plan, TiledPart* tiled) {
  std::vector<bool> printed(static_cast<size_t>(tiled->rows * tiled->columns), false);
  for (const TilePage& tile : tiled->tiles)
    printed[static_cast<size_t>(tile.row * tiled->columns + tile.column)] = true;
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
        if (printed[static_cast<size_t>(r * tiled->columns + c)]) {
          *found = {r, c, -1};
          return true;
        }
      }
    }
    return false;
  };
  // Moved off its place, a label must keep off every line of the part there.
  const std::vector<Segment> outline = InkSegments(part);
  auto clear = [&](const Label& label) {
    // With LabelClearance to spare at its ends, so that it does not touch a line.
    Label padded = label;
    padded.size *= (label.Width() + 2 * LabelClearance) / std::max(label.Width(), 1e-3f);
    return std::none_of(outline.begin(), outline.end(),
                        [&](const Segment& s) { return SegmentMeetsLabel(s, padded); });
  };
  for (const Label& label : PartLabels(part)) {
    std::vector<Point> offsets;
    for (int step = 1; step <= LabelSlideSteps; ++step) {
      const float f = static_cast<float>(step) / LabelSlideSteps;
      offsets.push_back({label.slide.x * f, label.slide.y * f});
      offsets.push_back({-label.slide.x * f, -label.slide.y * f});
    }
    const float radians = label.degrees * static_cast<float>(RadiansPerDegree);
    for (float d = LabelShiftStep; d <= LabelShiftWidths * label.Width(); d += LabelShiftStep) {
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
      // No printed tile holds it near its place: it goes onto the nearest printed tile,
      // inside its overlaps, as close to its place as it is clear of the part's lines there
      // (where nowhere is, as close as it can).
      float best = INFINITY;
      bool bestClear = false;
      for (const TilePage& candidate : tiled->tiles) {
        Box inner = plan.TileBox(*tiled, candidate.row, candidate.column);
        inner = {inner.left + TileOverlap, inner.top + TileOverlap, inner.right - TileOverlap,
                 inner.bottom - TileOverlap};
        const Box extent = LabelExtent(label);
        const float halfW = (extent.right - extent.left) / 2,
                    halfH = (extent.bottom - extent.top) / 2;
        if (inner.Width() < 2 * halfW || inner.Height() < 2 * halfH) continue;
        // From the nearest place in the tile towards its middle, in steps.
        const Point nearest{std::clamp(label.centre.x, inner.left + halfW, inner.right - halfW),
                            std::clamp(label.centre.y, inner.top + halfH, inner.bottom - halfH)};
        const Point middle{(inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2};
        for (int step = 0; step <= LabelSlideSteps; ++step) {
          const float f = static_cast<float>(step) / LabelSlideSteps;
          Label trial = label;
          trial.centre = {nearest.x + (middle.x - nearest.x) * f,
                          nearest.y + (middle.y - nearest.y) * f};
          const float distance =
              std::hypot(trial.centre.x - label.centre.x, trial.centre.y - label.centre.y);
          const bool isClear = clear(trial);
          if ((isClear && !bestClear) || (isClear == bestClear && distance < best)) {
            best = distance;
            bestClear = isClear;
            moved = trial;
            tile = candidate;
          }
          if (isClear) break;
        }
      }
      held = best < INFINITY;
    }
    if (!held) continue;  // a part without a printed tile: its sides and sizes are listed
    tiled->labels.push_back({tile, moved});
  }
}

void NameTiles(const Part& part, const PagePlan& plan, TiledPart* tiled) {
  const std::vector<Segment> ink = InkSegments(part);
  // Inside the overlaps and their crosses.
  constexpr float Inset = TileOverlap + 2;
  for (const TilePage& tile : tiled->tiles) {
    const Box b = plan.TileBox(*tiled, tile.row, tile.column);
    Label name{{}, 0, part.name, TileNameSize, {}};
    const float dx = Inset + name.Width() / 2, dy = Inset + name.Height() / 2;
    const Point corners[] = {{b.left + dx, b.top + dy},
                             {b.right - dx, b.top + dy},
                             {b.left + dx, b.bottom - dy},
                             {b.right - dx, b.bottom - dy}};
    auto clear = [&](const Label& at) {
      if (std::any_of(ink.begin(), ink.end(),
                      [&](const Segment& s) { return SegmentMeetsLabel(s, at); }))
        return false;
      const std::vector<Point> mine = at.Corners();
      return std::none_of(tiled->labels.begin(), tiled->labels.end(), [&](const TileLabel& other) {
        if (other.tile.row != tile.row || other.tile.column != tile.column) return false;
        for (size_t i = 0; i < 4; ++i) {
          if (SegmentMeetsLabel({mine[i], mine[(i + 1) % 4]}, other.label)) return true;
        }
        return false;
      });
    };
    name.centre = corners[0];
    for (Point at : corners) {
      Label trial = name;
      trial.centre = at;
      if (clear(trial)) {
        name = trial;
        break;
      }
    }
    tiled->names.push_back({tile, name});
  }
}
