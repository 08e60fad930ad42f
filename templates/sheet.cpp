// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet.h"

#include <algorithm>
#include <cmath>

#include "templates/sheet_draw.h"

const char* const ScaleNote = "print at 100 % / actual size";

namespace {

constexpr float PartGap = 12;
constexpr float ShelfWidth = 190;  // parts go side by side up to this width
constexpr float TitleSize = 6;
constexpr float TitleHeight = 12;
constexpr float ListSize = 2.5f;
constexpr float ListPitch = 4.2f;
constexpr float ListColumnWidth = 95;
constexpr float TableColumnWidth = 38;
constexpr float FooterHeight = 14;
constexpr float PageNameSize = 4;  // scale bar, note and tile name at the foot of a page
constexpr float ListToDrawingGap = 8;
constexpr float MarkArm = 4;  // half the size of an alignment cross
constexpr float MarkRing = 1.5f;

// The lines of the lists, in reading order.
std::vector<std::string> ListLines(const Drawing& drawing, const std::string& date,
                                   const PagePlan* plan) {
  std::vector<std::string> lines;
  lines.push_back("Date: " + date);
  lines.push_back(std::string("Note: ") + ScaleNote);
  lines.push_back("");
  lines.push_back("Inputs:");
  for (const std::string& s : drawing.inputs) lines.push_back("  " + s);
  lines.push_back("");
  lines.push_back("Dimensions:");
  for (const std::string& s : drawing.dimensions) lines.push_back("  " + s);
  lines.push_back("");
  lines.push_back("Parts:");
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    lines.push_back("  " + std::to_string(i + 1) + ". " + drawing.parts[i].name);
  }
  if (!drawing.notes.empty()) lines.push_back("");
  for (const std::string& s : drawing.notes) lines.push_back(s);
  if (plan != nullptr && plan->mapOnly) {
    lines.push_back("");
    lines.push_back("At full size this drawing needs " + std::to_string(plan->wantedPages) +
                    " pages:");
    lines.push_back("only the map and the lists are printed here;");
    lines.push_back("the SVG file holds the whole drawing at full size.");
  } else if (plan != nullptr && !plan->onePage) {
    lines.push_back("");
    lines.push_back("Tiles: " + std::to_string(plan->rows) + " rows x " +
                    std::to_string(plan->columns) + " columns, " + Fixed(TileOverlap, 0) +
                    " mm overlap;");
    lines.push_back("lay each tile on the crosses of its neighbours;");
    lines.push_back("tiles without a part are not printed.");
  }
  return lines;
}

int ListColumns(float width) { return std::max(1, static_cast<int>(width / ListColumnWidth)); }

size_t Rows(size_t lines, size_t columns) { return (lines + columns - 1) / columns; }

size_t TableColumns(float width) {
  return std::max<size_t>(1, static_cast<size_t>(width / TableColumnWidth));
}

float ListHeight(const Drawing& drawing, size_t lines, float width) {
  const float table =
      drawing.table.empty()
          ? 0
          : static_cast<float>(Rows(drawing.table.size(), TableColumns(width)) + 1) * ListPitch;
  return TitleHeight +
         static_cast<float>(Rows(lines, static_cast<size_t>(ListColumns(width)))) * ListPitch +
         table;
}

void DrawLists(const Drawing& drawing, const std::vector<std::string>& lines, const Box& area,
               Canvas* canvas) {
  canvas->Write({area.left, area.top + TitleSize}, drawing.title, TitleSize, Anchor::Left, 0);
  const size_t columns = static_cast<size_t>(ListColumns(area.Width()));
  const size_t perColumn = (lines.size() + columns - 1) / columns;
  for (size_t i = 0; i < lines.size(); ++i) {
    const float x = area.left + static_cast<float>(i / perColumn) * ListColumnWidth;
    const float y =
        area.top + TitleHeight + static_cast<float>(i % perColumn) * ListPitch + ListSize;
    if (!lines[i].empty()) canvas->Write({x, y}, lines[i], ListSize, Anchor::Left, 0);
  }
  const size_t tableColumns = TableColumns(area.Width());
  const size_t tableRows = Rows(drawing.table.size(), tableColumns);
  const float tableTop = area.top + TitleHeight + static_cast<float>(perColumn + 1) * ListPitch;
  for (size_t i = 0; i < drawing.table.size(); ++i) {
    const float x = area.left + static_cast<float>(i / tableRows) * TableColumnWidth;
    const float y = tableTop + static_cast<float>(i % tableRows) * ListPitch + ListSize;
    canvas->Write({x, y}, drawing.table[i], ListSize, Anchor::Left, 0);
  }
}

// The scale bar with its label and the note, at the foot of a page or sheet.
void DrawFooter(float width, float height, const std::string& pageName, Canvas* canvas) {
  const float top = height - PageMargin - ScaleBarHeight;
  canvas->FillBox({PageMargin, top, PageMargin + ScaleBarLength, top + ScaleBarHeight}, 0);
  canvas->Write({PageMargin + ScaleBarLength + 3, height - PageMargin}, "100 mm", ListSize,
                Anchor::Left, 0);
  canvas->Write({PageMargin, top - 2}, ScaleNote, ListSize, Anchor::Left, 0);
  if (!pageName.empty()) {
    canvas->Write({width - PageMargin, height - PageMargin}, pageName, PageNameSize, Anchor::Right,
                  0);
  }
}

void AlignmentMark(Point p, Canvas* canvas) {
  const Pen pen{0.2f, 0, 0};
  canvas->Polyline({{p.x - MarkArm, p.y}, {p.x + MarkArm, p.y}}, false, pen);
  canvas->Polyline({{p.x, p.y - MarkArm}, {p.x, p.y + MarkArm}}, false, pen);
  canvas->ArcStroke(p, MarkRing, 0, 360, pen);
}

// Crosses in the middle of every overlap, at a quarter, half and three quarters of the tile:
// both tiles that share an overlap print the same crosses at the same place of the drawing.
void AlignmentMarks(const PagePlan& plan, int row, int column, Transform t, Canvas* canvas) {
  const float w = plan.area.Width(), h = plan.area.Height();
  const float x0 = static_cast<float>(column) * plan.StepX(),
              y0 = static_cast<float>(row) * plan.StepY();
  for (float f : {0.25f, 0.5f, 0.75f}) {
    if (column > 0) AlignmentMark(t.Apply({x0 + TileOverlap / 2, y0 + f * h}), canvas);
    if (column + 1 < plan.columns)
      AlignmentMark(t.Apply({x0 + w - TileOverlap / 2, y0 + f * h}), canvas);
    if (row > 0) AlignmentMark(t.Apply({x0 + f * w, y0 + TileOverlap / 2}), canvas);
    if (row + 1 < plan.rows) AlignmentMark(t.Apply({x0 + f * w, y0 + h - TileOverlap / 2}), canvas);
  }
}

// The whole drawing reduced into the box with the tile grid over it.
void DrawMap(const Drawing& drawing, const Layout& layout, const PagePlan& plan, const Box& box,
             Canvas* canvas) {
  const float gridWidth = plan.StepX() * static_cast<float>(plan.columns) + TileOverlap;
  const float gridHeight = plan.StepY() * static_cast<float>(plan.rows) + TileOverlap;
  const float scale = std::min(box.Width() / gridWidth, box.Height() / gridHeight);
  const Transform t{scale, box.left, box.top};
  DrawParts(drawing, layout, t, false, canvas);
  if (plan.mapOnly) return;  // no tiles are printed, and their grid would be too fine to read
  const Pen grid{0.15f, 0, 0.5f};
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.columns; ++c) {
      const Point a =
          t.Apply({static_cast<float>(c) * plan.StepX(), static_cast<float>(r) * plan.StepY()});
      const Point b = t.Apply({static_cast<float>(c) * plan.StepX() + plan.area.Width(),
                               static_cast<float>(r) * plan.StepY() + plan.area.Height()});
      if (!plan.Used(r, c)) continue;
      canvas->Polyline({a, {b.x, a.y}, b, {a.x, b.y}}, true, grid);
      const float size = std::clamp((b.x - a.x) / 5, 1.0f, 5.0f);
      canvas->Write({(a.x + b.x) / 2, (a.y + b.y) / 2 + size / 2}, TileName(r, c), size,
                    Anchor::Centre, 0);
    }
  }
}

}  // namespace

PaperSize PaperMm(Paper paper) {
  return paper == Paper::Letter ? PaperSize{215.9f, 279.4f} : PaperSize{210, 297};
}

Layout PlaceParts(const Drawing& drawing) {
  Layout layout;
  float x = 0, y = 0, shelfHeight = 0;
  for (const Part& part : drawing.parts) {
    const Box box = PartBox(part);
    if (x > 0 && x + box.Width() > ShelfWidth) {
      y += shelfHeight + PartGap;
      x = 0;
      shelfHeight = 0;
    }
    layout.offsets.push_back({x - box.left, y - box.top});
    layout.width = std::max(layout.width, x + box.Width());
    shelfHeight = std::max(shelfHeight, box.Height());
    layout.height = std::max(layout.height, y + box.Height());
    x += box.Width() + PartGap;
  }
  return layout;
}

std::string TileName(int row, int column) {
  std::string letters;
  for (int r = row + 1; r > 0; r = (r - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (r - 1) % 26));
  return letters + std::to_string(column + 1);
}

PagePlan PlanPages(const Drawing& drawing, const Layout& layout, Paper paper) {
  PagePlan plan;
  plan.paper = PaperMm(paper);
  plan.area = {PageMargin, PageMargin, plan.paper.width - PageMargin,
               plan.paper.height - PageMargin - FooterHeight};
  // The lists of a single page first; a tiled drawing's first page lists its tiles as well.
  plan.onePage = true;
  plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  plan.onePage = layout.width <= plan.area.Width() &&
                 plan.listHeight + ListToDrawingGap + layout.height <= plan.area.Height();
  plan.columns =
      std::max(1, static_cast<int>(std::ceil((layout.width - TileOverlap) / plan.StepX())));
  plan.rows =
      std::max(1, static_cast<int>(std::ceil((layout.height - TileOverlap) / plan.StepY())));
  std::vector<Box> boxes;
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const Box b = PartBox(drawing.parts[i]);
    const Point at = layout.offsets[i];
    boxes.push_back({b.left + at.x, b.top + at.y, b.right + at.x, b.bottom + at.y});
  }
  plan.wantedPages = 1;
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.columns; ++c) {
      const Box tile{static_cast<float>(c) * plan.StepX(), static_cast<float>(r) * plan.StepY(),
                     static_cast<float>(c) * plan.StepX() + plan.area.Width(),
                     static_cast<float>(r) * plan.StepY() + plan.area.Height()};
      bool used = false;
      for (const Box& b : boxes) {
        used |= b.left < tile.right && b.right > tile.left && b.top < tile.bottom &&
                b.bottom > tile.top;
      }
      plan.used.push_back(used);
      plan.wantedPages += used ? 1 : 0;
    }
  }
  plan.mapOnly = !plan.onePage && plan.wantedPages > MostPages;
  if (!plan.onePage)
    plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  return plan;
}

Point OnePageDrawingOrigin(const PagePlan& plan) {
  return {plan.area.left, plan.area.top + plan.listHeight + ListToDrawingGap};
}

Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date) {
  const float listWidth = std::max(PlaceParts(drawing).width, ShelfWidth);
  return {PageMargin, PageMargin +
                          ListHeight(drawing, ListLines(drawing, date, nullptr).size(), listWidth) +
                          ListToDrawingGap};
}

void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas) {
  const Layout layout = PlaceParts(drawing);
  const std::vector<std::string> lines = ListLines(drawing, date, nullptr);
  const float listWidth = std::max(layout.width, ShelfWidth);
  const float listHeight = ListHeight(drawing, lines.size(), listWidth);
  const Point origin = WholeSheetDrawingOrigin(drawing, date);
  const float width = listWidth + 2 * PageMargin;
  const float height = PageMargin + listHeight + ListToDrawingGap + layout.height +
                       ListToDrawingGap + FooterHeight + PageMargin;
  canvas->BeginPage(width, height);
  DrawLists(drawing, lines,
            {PageMargin, PageMargin, PageMargin + listWidth, PageMargin + listHeight}, canvas);
  DrawParts(drawing, layout, {1, origin.x, origin.y}, true, canvas);
  DrawFooter(width, height, "", canvas);
  canvas->EndPage();
}

void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas) {
  const Layout layout = PlaceParts(drawing);
  const PagePlan plan = PlanPages(drawing, layout, paper);
  const std::vector<std::string> lines = ListLines(drawing, date, &plan);
  const float w = plan.paper.width, h = plan.paper.height;
  const std::string total = std::to_string(plan.Pages());

  canvas->BeginPage(w, h);
  const Box lists{plan.area.left, plan.area.top, plan.area.right, plan.area.top + plan.listHeight};
  DrawLists(drawing, lines, lists, canvas);
  const Box below{plan.area.left, lists.bottom + ListToDrawingGap, plan.area.right,
                  plan.area.bottom};
  if (plan.onePage) {
    const Point origin = OnePageDrawingOrigin(plan);
    DrawParts(drawing, layout, {1, origin.x, origin.y}, true, canvas);
  } else {
    DrawMap(drawing, layout, plan, below, canvas);
  }
  DrawFooter(w, h, plan.onePage ? "" : "Map, page 1 of " + total, canvas);
  canvas->EndPage();
  if (plan.onePage || plan.mapOnly) return;

  int page = 1;
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.columns; ++c) {
      if (!plan.Used(r, c)) continue;
      ++page;
      canvas->BeginPage(w, h);
      const Transform t{1, plan.area.left - static_cast<float>(c) * plan.StepX(),
                        plan.area.top - static_cast<float>(r) * plan.StepY()};
      canvas->Clip(plan.area);
      DrawParts(drawing, layout, t, true, canvas);
      AlignmentMarks(plan, r, c, t, canvas);
      canvas->Unclip();
      DrawFooter(w, h, TileName(r, c) + ", page " + std::to_string(page) + " of " + total, canvas);
      canvas->EndPage();
    }
  }
}
