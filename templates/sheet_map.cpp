// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_map.h"

#include <algorithm>

#include "templates/tiling.h"

namespace {

// Shrinks all the parts into one box. Sizes are gathered in each part's own millimetres, laid out
// on shelves and given one common scale, so parts keep their relative sizes. A part's outline,
// tile grid and number go through the same transform and stay aligned.
constexpr float MapNumberSize = 4;

}  // namespace

void DrawMap(const Drawing& drawing, const PagePlan& plan, const Box& box, Canvas* canvas) {
  // Each part with the grid of its tiles round it, side by side.
  std::vector<Box> extents;
  float widest = ShelfWidth;
  for (const Part& part : drawing.parts) extents.push_back(PartBox(part));
  for (const TiledPart& tiled : plan.tiled) {
    Box& e = extents[tiled.part];
    // The last tile can reach past the part, so the extent grows to the right and down to keep the
    // grid off the next part.
    const Box last = plan.TileBox(tiled, tiled.rows - 1, tiled.columns - 1);
    e.right = std::max(e.right, last.right);
    e.bottom = std::max(e.bottom, last.bottom);
  }
  for (const Box& e : extents) widest = std::max(widest, e.Width());
  const Layout layout = ShelfLayout(extents, widest);
  // The tighter direction decides: a 400 x 300 layout in a 200 x 100 box is scaled by 1/3. The 1
  // mm floor avoids dividing by zero.
  const float scale = std::min(box.Width() / std::max(layout.width, 1.0f),
                               box.Height() / std::max(layout.height, 1.0f));
  const Pen grid{0.15f, 0, 0.5f};
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const Point at = layout.offsets[i];
    const Transform t{scale, box.left + at.x * scale, box.top + at.y * scale, false};
    DrawPart(drawing.parts[i], t, Ink::Map, canvas);
    const Box own = PartBox(drawing.parts[i]);
    if (!plan.mapOnly) {
      for (const TiledPart& tiled : plan.tiled) {
        if (tiled.part != i) continue;
        for (const TilePage& tile : tiled.tiles) {
          const Box b = plan.TileBox(tiled, tile.row, tile.column);
          const Point a = t.Apply({b.left, b.top}), c = t.Apply({b.right, b.bottom});
          canvas->Polyline({a, {c.x, a.y}, c, {a.x, c.y}}, true, grid);
          // A sixth of the tile's width, within limits: a 12 mm tile gets 2 mm letters.
          const float size = std::clamp((c.x - a.x) / 6, 1.0f, 3.5f);
          canvas->Write({(a.x + c.x) / 2, (a.y + c.y) / 2 + size * 2},
                        TileName(tile.row, tile.column), size, Anchor::Centre, 0);
        }
      }
    }
    const Point middle = t.Apply({(own.left + own.right) / 2, (own.top + own.bottom) / 2});
    canvas->Write({middle.x, middle.y + MapNumberSize / 2}, std::to_string(i + 1), MapNumberSize,
                  Anchor::Centre, 0);
  }
}
