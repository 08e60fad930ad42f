// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/page_plan.h"

#include <algorithm>
#include <numeric>

#include "templates/sheet_footer.h"
#include "templates/sheet_lists.h"
#include "templates/tile_labels.h"
#include "templates/tiling.h"

namespace {

// The packer fills pages tallest part first; the pages after the first are renumbered to
// follow the parts' numbers. The number of pages the whole parts take.
int NumberPagesByPart(size_t parts, std::vector<PlacedPart>* placed) {
  int pages = 1;
  for (const PlacedPart& p : *placed) pages = std::max(pages, p.page + 1);
  std::vector<size_t> lowest(static_cast<size_t>(pages), parts);
  for (const PlacedPart& p : *placed)
    lowest[static_cast<size_t>(p.page)] = std::min(lowest[static_cast<size_t>(p.page)], p.part);
  std::vector<int> order(static_cast<size_t>(pages - 1));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return lowest[static_cast<size_t>(a)] < lowest[static_cast<size_t>(b)];
  });
  std::vector<int> renumbered(static_cast<size_t>(pages), 0);
  for (size_t k = 0; k < order.size(); ++k)
    renumbered[static_cast<size_t>(order[k])] = static_cast<int>(k) + 1;
  for (PlacedPart& p : *placed) p.page = renumbered[static_cast<size_t>(p.page)];
  return pages;
}

// A part not cut from the sheet (a wire, a rod) is built to its listed size: it is printed
// where it shares a page with a cut part, but is given no page of its own. The pages left
// are numbered on without a gap.
void DropPagesOfReferencesOnly(const Drawing& drawing, std::vector<PlacedPart>* placed) {
  int pages = 1;
  for (const PlacedPart& p : *placed) pages = std::max(pages, p.page + 1);
  std::vector<bool> cut(static_cast<size_t>(pages), false);
  for (const PlacedPart& p : *placed)
    if (!drawing.parts[p.part].reference) cut[static_cast<size_t>(p.page)] = true;
  std::erase_if(*placed, [&](const PlacedPart& p) { return !cut[static_cast<size_t>(p.page)]; });
  std::vector<int> renumbered(static_cast<size_t>(pages), 0);
  for (int page = 1, next = 1; page < pages; ++page)
    if (cut[static_cast<size_t>(page)]) renumbered[static_cast<size_t>(page)] = next++;
  for (PlacedPart& p : *placed) p.page = renumbered[static_cast<size_t>(p.page)];
}

}  // namespace

PaperSize PaperMm(Paper paper) {
  return paper == Paper::Letter ? PaperSize{215.9f, 279.4f} : PaperSize{210, 297};
}

PagePlan PlanPages(const Drawing& drawing, Paper paper) {
  PagePlan plan;
  plan.paper = PaperMm(paper);
  plan.area = {PageMargin, PageMargin, plan.paper.width - PageMargin,
               plan.paper.height - PageMargin - FooterHeight};
  // Everything on one page below the lists, when it fits.
  plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  const Box below{plan.area.left, plan.area.top + plan.listHeight + ListToDrawingGap,
                  plan.area.right, plan.area.bottom};
  if (PackWhole(drawing, below, plan.area, true, 0, &plan.placed)) return plan;
  plan.placed.clear();

  // The first page holds the lists and the map; the whole parts follow, then the tiles (so
  // whether every part went onto one page does not matter here: those left are tiled below).
  (void)PackWhole(drawing, plan.area, plan.area, false, 1, &plan.placed);
  DropPagesOfReferencesOnly(drawing, &plan.placed);
  int pages = NumberPagesByPart(drawing.parts.size(), &plan.placed);
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const bool placed = std::any_of(plan.placed.begin(), plan.placed.end(),
                                    [&](const PlacedPart& p) { return p.part == i; });
    if (placed) continue;
    TiledPart tiled = TilePart(drawing, i, plan);
    if (!tiled.byDimensions) PlaceTileLabels(drawing.parts[i], plan, &tiled);
    // The tiles' pages row by row, and each label's with its tile's.
    for (TilePage& tile : tiled.tiles) tile.page = pages++;
    for (TileLabel& label : tiled.labels) {
      for (const TilePage& tile : tiled.tiles) {
        if (tile.row == label.tile.row && tile.column == label.tile.column) label.tile = tile;
      }
    }
    plan.tiled.push_back(tiled);
  }
  plan.wantedPages = pages;
  plan.mapOnly = pages > MostPages;
  for (TiledPart& tiled : plan.tiled) {
    if (plan.mapOnly)
      tiled.labels.clear();
    else
      NameTiles(drawing.parts[tiled.part], plan, &tiled);
  }
  plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  return plan;
}

std::vector<Label> PageLabels(const Drawing& drawing, const PagePlan& plan, int page) {
  std::vector<Label> labels;
  if (plan.mapOnly && page > 0) return labels;
  for (const PlacedPart& p : plan.placed) {
    if (p.page != page) continue;
    for (const Label& label : PlacedLabels(drawing.parts[p.part], p.transform))
      labels.push_back(label);
  }
  for (const TiledPart& tiled : plan.tiled) {
    std::vector<TileLabel> all = tiled.labels;
    all.insert(all.end(), tiled.names.begin(), tiled.names.end());
    for (const TileLabel& label : all) {
      if (label.tile.page != page) continue;
      const Transform t = plan.TileTransform(tiled, label.tile.row, label.tile.column);
      labels.push_back(Placed(label.label, 0, 1, {t.dx, t.dy}));
    }
  }
  return labels;
}
