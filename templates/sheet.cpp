// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet.h"

#include "templates/pattern_page.h"
#include "templates/sheet_footer.h"
#include "templates/sheet_lists.h"
#include "templates/sheet_map.h"
#include "templates/tiling.h"

// Draws a design either on one sheet sized to its contents or on the numbered pages of a plan. The
// sheet's origin, size and drawing each measure the lists and parts afresh from the same drawing
// and date, so they agree only while they use the same list width and the same lines. The paged
// route lets the plan decide: lists come first, with the parts or a map below them, then pages of
// whole parts, then tiles, and the pattern page last. Each page is opened, drawn, footed and
// closed before the next.
Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date) {
  const float listWidth = std::max(PlaceParts(drawing).width, ShelfWidth);
  return {PageMargin, PageMargin +
                          ListHeight(drawing, ListLines(drawing, date, nullptr).size(), listWidth) +
                          ListToDrawingGap};
}

// Adds up the height from the top: margin, lists, gap, parts, gap, footer, margin. The width is
// never less than ShelfWidth plus margins, so the lists keep their room beside a small part.
PaperSize WholeSheetSize(const Drawing& drawing, const std::string& date) {
  const Layout layout = PlaceParts(drawing);
  const float listWidth = std::max(layout.width, ShelfWidth);
  const float listHeight = ListHeight(drawing, ListLines(drawing, date, nullptr).size(), listWidth);
  return {listWidth + 2 * PageMargin, PageMargin + listHeight + ListToDrawingGap + layout.height +
                                          ListToDrawingGap + FooterHeight + PageMargin};
}

void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas) {
  const Layout layout = PlaceParts(drawing);
  const std::vector<std::string> lines = ListLines(drawing, date, nullptr);
  const PaperSize sheet = WholeSheetSize(drawing, date);
  const float listWidth = sheet.width - 2 * PageMargin;
  const Point origin = WholeSheetDrawingOrigin(drawing, date);
  canvas->BeginPage(sheet.width, sheet.height);
  DrawLists(drawing, lines,
            {PageMargin, PageMargin, PageMargin + listWidth,
             PageMargin + ListHeight(drawing, lines.size(), listWidth)},
            canvas);
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const Transform t{1, origin.x + layout.offsets[i].x, origin.y + layout.offsets[i].y, false};
    DrawPart(drawing.parts[i], t, Ink::All, canvas);
  }
  DrawFooter(sheet.width, sheet.height, "", canvas);
  canvas->EndPage();
}

void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas) {
  const PagePlan plan = PlanPages(drawing, paper);
  const std::vector<std::string> lines = ListLines(drawing, date, &plan);
  const float w = plan.paper.width, h = plan.paper.height;
  // A design that radiates ends with its pattern page.
  const int pages = plan.Pages() + (drawing.pattern ? 1 : 0);
  // The total must be known before the first footer is written, as the footers name it: four
  // planned pages and a pattern give "page 1 of 5", though pages count from 0 in the code.
  const std::string total = std::to_string(pages);
  auto pageName = [&](int page) { return "page " + std::to_string(page + 1) + " of " + total; };
  auto patternPage = [&] {
    if (!drawing.pattern) return;
    canvas->BeginPage(w, h);
    DrawPatternPage(*drawing.pattern, drawing.title, plan.paper, canvas);
    DrawFooter(w, h, "Pattern, " + pageName(pages - 1), canvas);
    canvas->EndPage();
  };
  auto partsOn = [&](int page) {
    for (const PlacedPart& p : plan.placed) {
      if (p.page == page) DrawPart(drawing.parts[p.part], p.transform, Ink::All, canvas);
    }
  };

  canvas->BeginPage(w, h);
  const Box lists{plan.area.left, plan.area.top, plan.area.right, plan.area.top + plan.listHeight};
  DrawLists(drawing, lines, lists, canvas);
  if (plan.OnePage()) {
    partsOn(0);
    DrawFooter(w, h, pages > 1 ? pageName(0) : "", canvas);
  } else {
    DrawMap(drawing, plan,
            {plan.area.left, lists.bottom + ListToDrawingGap, plan.area.right, plan.area.bottom},
            canvas);
    DrawFooter(w, h, "Map, " + pageName(0), canvas);
  }
  canvas->EndPage();
  // Nothing but the pattern page can follow here: the parts are already on the first page, or the
  // map stands in for them.
  if (plan.OnePage() || plan.mapOnly) {
    patternPage();
    return;
  }

  int page = 1;
  // Page 0 holds the map, so whole parts start at page 1. The first page without a placed part
  // ends the loop, so these pages must be numbered without gaps; a part placed beyond a gap would
  // not be drawn.
  for (; page < plan.wantedPages; ++page) {
    bool any = false;
    for (const PlacedPart& p : plan.placed) any |= p.page == page;
    if (!any) break;
    canvas->BeginPage(w, h);
    partsOn(page);
    std::string numbers;
    for (const PlacedPart& p : plan.placed) {
      if (p.page == page) numbers += (numbers.empty() ? "" : ", ") + std::to_string(p.part + 1);
    }
    // A comma appears only between two numbers, so it tells "Parts 2, 5" from "Part 2".
    const bool several = numbers.find(',') != std::string::npos;
    DrawFooter(w, h, (several ? "Parts " : "Part ") + numbers + ", " + pageName(page), canvas);
    canvas->EndPage();
  }
  for (const TiledPart& tiled : plan.tiled) {
    const Part& part = drawing.parts[tiled.part];
    for (const TilePage& tile : tiled.tiles) {
      canvas->BeginPage(w, h);
      const Transform t = plan.TileTransform(tiled, tile.row, tile.column);
      // The clip holds the lines and alignment marks to the printable area. It is lifted before
      // the labels and the footer, which are written whole.
      canvas->Clip(plan.area);
      DrawPart(part, t, Ink::Lines, canvas);
      AlignmentMarks(plan, tiled, tile.row, tile.column, canvas);
      canvas->Unclip();
      std::vector<TileLabel> labels = tiled.labels;
      labels.insert(labels.end(), tiled.names.begin(), tiled.names.end());
      for (const TileLabel& label : labels) {
        // A label belongs to one tile and is written on that page alone, so it is not repeated on
        // the neighbours.
        if (label.tile.page != tile.page) continue;
        const Label placed = Placed(label.label, 0, 1, {t.dx, t.dy});
        canvas->Write(placed.BaseCentre(), placed.text, placed.size, Anchor::Centre,
                      placed.degrees);
      }
      DrawFooter(w, h,
                 "Part " + std::to_string(tiled.part + 1) + " " + TileName(tile.row, tile.column) +
                     ", " + pageName(tile.page),
                 canvas);
      canvas->EndPage();
    }
  }
  patternPage();
}
