// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "templates/pattern_page.h"

// Lays out a drawing and draws it on a canvas, either on one sheet as large as it needs or on
// pages of a given paper. ListLines makes the text first, because the number of its lines sets the
// height of the lists and so the room left for the parts. For paper, PlanPages tries to put
// everything on one page; failing that, page 0 takes the lists and a map, then come pages of whole
// parts, then tiles of the parts too large for a page. RenderPages follows that plan, so measuring
// and drawing must keep using the same constants and widths. Lengths are in mm, y grows downwards,
// and pages count from 0 until they are printed.
const char* const ScaleNote = "print at 100 % / actual size";

namespace {

constexpr float PartGap = 8;
constexpr float ShelfWidth = 190;  // parts go side by side up to this width on the whole sheet
constexpr float TitleSize = 6;
// A title's characters are on average this wide per unit of its size: a dish's title of 45
// characters ("Parabolic dish 50.000 GHz 100.000 m F/D 0.500") is 200.5 mm wide at 6 mm.
constexpr float TitleWidthPerSize = 0.75f;
// Room kept above the lists for the title. ListHeight adds it and DrawLists starts the lines below
// it.
constexpr float TitleHeight = 12;
constexpr float ListSize = 2.5f;
constexpr float ListPitch = 4.2f;
// Also decides how many list columns there are: a width of 190 gives 190 / 95 = 2 of them.
constexpr float ListColumnWidth = 95;
constexpr float DigitWidth = 0.9f;  // of a digit of the sans-serif face, per capital height
constexpr float TableColumnGap = 3;
constexpr float TableBlockGap = 8;
// PlanPages takes this off the bottom of the usable area, so that parts, tiles and map end above
// the scale bar and its note.
constexpr float FooterHeight = 14;
constexpr float PageNameSize = 4;  // scale bar, note and tile name at the foot of a page
constexpr float ListToDrawingGap = 8;
constexpr float MarkArm = 4;  // half the size of an alignment cross
constexpr float MarkRing = 1.5f;
constexpr float LegendLeft = 80;  // mm from the left edge, on the line of the note
constexpr float LegendSample = 9;
constexpr float MapNumberSize = 4;
constexpr int LabelSlideSteps = 40;  // the places tried along a label's slide, each way
constexpr float LabelShiftStep = 1;  // mm, between the places tried along a label's base line
constexpr float RadiansPerDegree = 0.017453292519943295769f;

// Puts the count before the word: 1 gives "1 row", 3 gives "3 rows".
std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The lines of the lists, in reading order.
std::vector<std::string> ListLines(const Drawing& drawing, const std::string& date,
                                   const PagePlan* plan) {
  // Without a plan the lines are for the whole sheet and name no pages. PlanPages calls this with
  // an empty date just to count the lines, which works because the date takes one line whatever
  // its text; the same goes for the page numbers added to the parts' names.
  std::vector<std::string> lines;
  lines.push_back("Date: " + date);
  lines.push_back(std::string("Note: ") + ScaleNote);
  lines.push_back("");
  lines.push_back("Inputs:");
  for (const std::string& s : drawing.inputs) lines.push_back("  " + s);
  lines.push_back("");
  lines.push_back("Dimensions (inside sizes of the finished part):");
  for (const std::string& s : drawing.dimensions) lines.push_back("  " + s);
  lines.push_back("  " + LengthLine("Sheet thickness", drawing.sheetMm) +
                  (drawing.sheetMm > 0 ? "" : " (--sheet-thickness)"));
  lines.push_back("");
  lines.push_back("Parts:");
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    // Stays empty for the whole sheet and for a single page, where every part is in view anyway.
    std::string where;
    // A map-only PDF prints none of the pages the parts would be on.
    if (plan != nullptr && !plan->OnePage() && !plan->mapOnly) {
      for (const PlacedPart& p : plan->placed) {
        if (p.part == i) where = ", page " + std::to_string(p.page + 1);
      }
      // Tiles are numbered one after another when they are planned, so the first and the last give
      // the whole range. A part without printed tiles gets no page text.
      for (const TiledPart& t : plan->tiled) {
        if (t.part == i && !t.tiles.empty()) {
          where = ", tiles: pages " + std::to_string(t.tiles.front().page + 1) + " to " +
                  std::to_string(t.tiles.back().page + 1);
        }
      }
    }
    lines.push_back("  " + std::to_string(i + 1) + ". " + drawing.parts[i].name + where);
  }
  if (!drawing.notes.empty()) lines.push_back("");
  for (const std::string& s : drawing.notes) lines.push_back(s);
  // These closing lines depend on the finished plan and make the lists longer than in the first
  // count: four lines for a map-only plan, three and one more per tiled part otherwise. PlanPages
  // therefore measures the lists again at its end.
  if (plan != nullptr && plan->mapOnly) {
    lines.push_back("");
    lines.push_back("At full size this drawing needs " + std::to_string(plan->wantedPages) +
                    " pages:");
    lines.push_back("only the map and the lists are printed here;");
    lines.push_back("the SVG file holds the whole drawing at full size.");
  } else if (plan != nullptr && !plan->tiled.empty()) {
    lines.push_back("");
    for (const TiledPart& t : plan->tiled) {
      lines.push_back("Part " + std::to_string(t.part + 1) +
                      " in tiles: " + Plural(t.rows, "row", "rows") + " x " +
                      Plural(t.columns, "column", "columns") + ", " + Fixed(TileOverlap, 0) +
                      " mm overlap;");
    }
    lines.push_back("lay each tile on the crosses of its neighbours;");
    lines.push_back("tiles without a part's lines are not printed.");
  }
  return lines;
}

// Boxes side by side up to the width, then on a new shelf below.
Layout ShelfLayout(const std::vector<Box>& boxes, float shelfWidth) {
  // The offsets are in the order of the boxes, and each one moves a box from its own coordinates
  // to its place in the layout. With a shelf width of 190, boxes 100, 60 and 50 wide start at x =
  // 0 and x = 108; the third would end at 176 + 50 = 226, so it opens a new shelf.
  Layout layout;
  float x = 0, y = 0, shelfHeight = 0;
  for (const Box& box : boxes) {
    // The test for x > 0 keeps a box wider than the shelf at the start of its own shelf; without
    // it such a box would first leave an empty shelf behind. The layout then grows wider than
    // shelfWidth.
    if (x > 0 && x + box.Width() > shelfWidth) {
      y += shelfHeight + PartGap;
      // The next shelf starts below the tallest box of this one, so the height is gathered anew
      // for each shelf.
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

// At least one column, since callers divide by this number.
int ListColumns(float width) { return std::max(1, static_cast<int>(width / ListColumnWidth)); }

// Divides rounding up: 7 lines in 2 columns take (7 + 1) / 2 = 4 rows. The number of columns must
// not be 0.
size_t Rows(size_t lines, size_t columns) { return (lines + columns - 1) / columns; }

// The table's columns, each as wide as its widest entry; its rows in blocks side by side
// when the width allows.
struct TableShape {
  std::vector<float> columns;  // widths, mm
  // Includes the gap after the block, which DrawTable takes off again for the rule below the
  // header.
  float blockWidth = 0;
  size_t blocks = 1, rowsPerBlock = 0;
  // The three extra lines are a free one above, the title and the header, matching the steps
  // DrawTable goes down.
  float Height() const { return static_cast<float>(rowsPerBlock + 3) * ListPitch; }
};

// ListHeight and DrawTable both come here with the same width, so the height reserved is the
// height drawn. A table without rows gives an empty shape with no columns.
TableShape ShapeTable(const Table& table, float width) {
  TableShape shape;
  if (table.rows.empty()) return shape;
  // The header sets the number of columns: cells of a row beyond it are neither measured nor
  // drawn, and a row that is too short counts as width 0 there.
  for (size_t c = 0; c < table.header.size(); ++c) {
    size_t widest = table.header[c].size();
    for (const auto& row : table.rows)
      widest = std::max(widest, c < row.size() ? row[c].size() : 0);
    // An entry of 6 characters needs 6 * 0.9 * 2.5 = 13.5 mm, and with the gap the column is 16.5
    // mm wide.
    shape.columns.push_back(static_cast<float>(widest) * DigitWidth * ListSize + TableColumnGap);
  }
  shape.blockWidth =
      std::accumulate(shape.columns.begin(), shape.columns.end(), 0.0f) + TableBlockGap;
  // One block is kept even when the table is wider than the page, so the division below is by at
  // least 1.
  shape.blocks = std::max<size_t>(1, static_cast<size_t>(width / shape.blockWidth));
  shape.rowsPerBlock = Rows(table.rows.size(), shape.blocks);
  // Rounding the rows up can leave blocks with nothing in them, so they are counted again. For 9
  // rows and room for 6 blocks, each block gets 2 rows and 5 blocks are enough.
  shape.blocks = Rows(table.rows.size(), shape.rowsPerBlock);
  return shape;
}

// Has to add up the same heights that DrawLists uses, with the same width; if the two drift apart,
// the drawing below runs into the lists or leaves a hole.
float ListHeight(const Drawing& drawing, size_t lines, float width) {
  const float table = drawing.table.rows.empty() ? 0 : ShapeTable(drawing.table, width).Height();
  return TitleHeight +
         static_cast<float>(Rows(lines, static_cast<size_t>(ListColumns(width)))) * ListPitch +
         table;
}

void DrawTable(const Table& table, float left, float top, float width, Canvas* canvas) {
  const TableShape shape = ShapeTable(table, width);
  // The y of a text is the line it stands on, hence the letter size added to the top of its row.
  canvas->Write({left, top + ListPitch + ListSize}, table.title, ListSize, Anchor::Left, 0);
  for (size_t block = 0; block < shape.blocks; ++block) {
    const float blockLeft = left + static_cast<float>(block) * shape.blockWidth;
    auto row = [&](const std::vector<std::string>& cells, float y) {
      float x = blockLeft;
      for (size_t c = 0; c < shape.columns.size() && c < cells.size(); ++c) {
        // Goes to the right edge of the column first and writes back from there, so that the
        // digits of a column line up at their right ends.
        x += shape.columns[c];
        canvas->Write({x - TableColumnGap, y}, cells[c], ListSize, Anchor::Right, 0);
      }
    };
    const float headerY = top + 2 * ListPitch + ListSize;
    row(table.header, headerY);
    // The rule lies 1 mm below the header and stops before the gap to the next block.
    canvas->Polyline(
        {{blockLeft, headerY + 1}, {blockLeft + shape.blockWidth - TableBlockGap, headerY + 1}},
        false, StrokePen(Stroke::Mark));
    for (size_t i = 0; i < shape.rowsPerBlock; ++i) {
      // Rows run down one block and go on at the top of the next. The last block may be short: 9
      // rows in blocks of 2 leave just row 8 for the fifth, and k = 9 ends it.
      const size_t k = block * shape.rowsPerBlock + i;
      if (k >= table.rows.size()) break;
      row(table.rows[k], headerY + static_cast<float>(i + 1) * ListPitch);
    }
  }
}

}  // namespace

float TitleSizeFor(const std::string& title, float width) {
  const float wide = TitleWidthPerSize * static_cast<float>(title.size());
  return wide * TitleSize > width ? width / wide : TitleSize;
}

namespace {

void DrawLists(const Drawing& drawing, const std::vector<std::string>& lines, const Box& area,
               Canvas* canvas) {
  canvas->Write({area.left, area.top + TitleSize}, drawing.title,
                TitleSizeFor(drawing.title, area.Width()), Anchor::Left, 0);
  const size_t columns = static_cast<size_t>(ListColumns(area.Width()));
  // The same rounding up as in Rows, on which ListHeight bases its height. ListLines gives several
  // lines even for an empty drawing, so this is at least 1 and can be divided by below.
  const size_t perColumn = (lines.size() + columns - 1) / columns;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Fills the first column from top to bottom before going on to the next.
    const float x = area.left + static_cast<float>(i / perColumn) * ListColumnWidth;
    const float y =
        area.top + TitleHeight + static_cast<float>(i % perColumn) * ListPitch + ListSize;
    // An empty line writes nothing but keeps its row, which sets the groups of the list apart.
    if (!lines[i].empty()) canvas->Write({x, y}, lines[i], ListSize, Anchor::Left, 0);
  }
  // The table starts below the first column, which is the longest, and takes the full width under
  // all of them.
  if (!drawing.table.rows.empty()) {
    DrawTable(drawing.table, area.left,
              area.top + TitleHeight + static_cast<float>(perColumn) * ListPitch, area.Width(),
              canvas);
  }
}

// The legend: what each kind of line means, on the line of the scale note.
void DrawLegend(float y, Canvas* canvas) {
  // The word widths are fixed here because the next item's place is reckoned from them. Starting
  // at 80, the items begin at 80, 99.5, 120 and 141.5 mm, and the last word has room up to 167 mm.
  // A new item or a longer word moves all that follow to the right.
  struct Item {
    Stroke stroke;
    const char* name;
    float width;  // of the word, mm
  } items[] = {{Stroke::Cut, "cut", 6},
               {Stroke::Fold, "fold", 7},
               {Stroke::Mark, "mark", 8},
               {Stroke::Dimension, "dimension", 15}};
  float x = LegendLeft;
  for (const Item& item : items) {
    // The sample line runs at half the height of the letters beside it.
    canvas->Polyline({{x, y - ListSize / 2}, {x + LegendSample, y - ListSize / 2}}, false,
                     StrokePen(item.stroke));
    canvas->Write({x + LegendSample + 1.5f, y}, item.name, ListSize, Anchor::Left, 0);
    x += LegendSample + 1.5f + item.width + 3;
  }
}

// The scale bar with its label, the note and the legend, at the foot of a page or sheet.
void DrawFooter(float width, float height, const std::string& pageName, Canvas* canvas) {
  const float top = height - PageMargin - ScaleBarHeight;
  canvas->FillBox({PageMargin, top, PageMargin + ScaleBarLength, top + ScaleBarHeight}, 0);
  canvas->Write({PageMargin + ScaleBarLength + 3, height - PageMargin}, "100 mm", ListSize,
                Anchor::Left, 0);
  canvas->Write({PageMargin, top - 2}, ScaleNote, ListSize, Anchor::Left, 0);
  DrawLegend(top - 2, canvas);
  // The whole sheet, and a single page with nothing after it, pass an empty name.
  if (!pageName.empty()) {
    canvas->Write({width - PageMargin, height - PageMargin}, pageName, PageNameSize, Anchor::Right,
                  0);
  }
}

// Takes a point of the page, not of the part, so the cross keeps its size and line width wherever
// the tile lies.
void AlignmentMark(Point p, Canvas* canvas) {
  const Pen pen{0.2f, 0, 0};
  canvas->Polyline({{p.x - MarkArm, p.y}, {p.x + MarkArm, p.y}}, false, pen);
  canvas->Polyline({{p.x, p.y - MarkArm}, {p.x, p.y + MarkArm}}, false, pen);
  canvas->ArcStroke(p, MarkRing, 0, 360, pen);
}

// Crosses in the middle of every overlap, at a quarter, half and three quarters of the tile:
// both tiles that share an overlap print the same crosses at the same place of the part.
void AlignmentMarks(const PagePlan& plan, const TiledPart& part, int row, int column,
                    Canvas* canvas) {
  // The tile box is in the part's coordinates, and t takes points from there to the page. The
  // crosses at the right of one tile meet those at the left of the next only while StepX and StepY
  // equal the tile's size less TileOverlap.
  const Box tile = plan.TileBox(part, row, column);
  const Transform t = plan.TileTransform(part, row, column);
  const float w = tile.Width(), h = tile.Height();
  for (float f : {0.25f, 0.5f, 0.75f}) {
    // An outer edge of the grid has no neighbour and gets no crosses. The tests look at the grid
    // and not at the printed tiles, so crosses also stand next to a tile that is left out.
    if (column > 0) AlignmentMark(t.Apply({tile.left + TileOverlap / 2, tile.top + f * h}), canvas);
    if (column + 1 < part.columns)
      AlignmentMark(t.Apply({tile.right - TileOverlap / 2, tile.top + f * h}), canvas);
    if (row > 0) AlignmentMark(t.Apply({tile.left + f * w, tile.top + TileOverlap / 2}), canvas);
    if (row + 1 < part.rows)
      AlignmentMark(t.Apply({tile.left + f * w, tile.bottom - TileOverlap / 2}), canvas);
  }
}

// The whole drawing reduced into the box, each part with its number, the tiled ones with
// the grid of their printed tiles.
void DrawMap(const Drawing& drawing, const PagePlan& plan, const Box& box, Canvas* canvas) {
  // Each part with the grid of its tiles round it, side by side.
  std::vector<Box> extents;
  // The shelf is at least as wide as on the whole sheet, and wider if one part with its grid needs
  // more.
  float widest = ShelfWidth;
  for (const Part& part : drawing.parts) extents.push_back(PartBox(part));
  for (const TiledPart& tiled : plan.tiled) {
    Box& e = extents[tiled.part];
    // The grid starts at the part's top left corner and its last tile usually reaches past the
    // part. Taking in that tile's right and bottom edges keeps the grid from running into the
    // neighbouring part.
    const Box last = plan.TileBox(tiled, tiled.rows - 1, tiled.columns - 1);
    e.right = std::max(e.right, last.right);
    e.bottom = std::max(e.bottom, last.bottom);
  }
  for (const Box& e : extents) widest = std::max(widest, e.Width());
  const Layout layout = ShelfLayout(extents, widest);
  // The smaller of the two ratios, so that the layout fits both ways. The lower limit of 1 mm
  // prevents a division by 0 when there are no parts.
  const float scale = std::min(box.Width() / std::max(layout.width, 1.0f),
                               box.Height() / std::max(layout.height, 1.0f));
  const Pen grid{0.15f, 0, 0.5f};
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const Point at = layout.offsets[i];
    // The offset already holds the part's own left and top, so it is scaled like the part before
    // the map's corner is added.
    const Transform t{scale, box.left + at.x * scale, box.top + at.y * scale, false};
    DrawPart(drawing.parts[i], t, Ink::Map, canvas);
    const Box own = PartBox(drawing.parts[i]);
    // A map-only plan prints no tiles, so their grid and names would point to pages that do not
    // exist.
    if (!plan.mapOnly) {
      for (const TiledPart& tiled : plan.tiled) {
        if (tiled.part != i) continue;
        for (const TilePage& tile : tiled.tiles) {
          const Box b = plan.TileBox(tiled, tile.row, tile.column);
          const Point a = t.Apply({b.left, b.top}), c = t.Apply({b.right, b.bottom});
          canvas->Polyline({a, {c.x, a.y}, c, {a.x, c.y}}, true, grid);
          // A sixth of the reduced tile's width, within limits: a tile 12 mm wide on the map gets
          // size 2, one of 30 mm gets 3.5 instead of 5.
          const float size = std::clamp((c.x - a.x) / 6, 1.0f, 3.5f);
          // Written below the tile's middle, because the part's number may stand in the middle
          // itself.
          canvas->Write({(a.x + c.x) / 2, (a.y + c.y) / 2 + size * 2},
                        TileName(tile.row, tile.column), size, Anchor::Centre, 0);
        }
      }
    }
    // Uses the part's own box and not the one widened by the grid, so that the number stands on
    // the part.
    const Point middle = t.Apply({(own.left + own.right) / 2, (own.top + own.bottom) / 2});
    canvas->Write({middle.x, middle.y + MapNumberSize / 2}, std::to_string(i + 1), MapNumberSize,
                  Anchor::Centre, 0);
  }
}

// Shelves of parts on pages: each part goes on the first shelf with room for it, or on a
// new shelf below, or on a new page.
class Packer {
 public:
  // The first area counts for page 0 only, and only once UseFirst was called, which has to happen
  // before the first Place; otherwise all pages use the other area.
  Packer(const Box& first, const Box& others) : first_(first), others_(others) {}
  // The top left corner for a part w x h, and its page, counted from `firstPage`.
  bool Fits(float w, float h) const { return w <= others_.Width() && h <= others_.Height(); }
  // Searches the pages from the first, so a small part can still fill a gap on an earlier page.
  // The caller must make sure that the part fits an empty page, because a newly opened page takes
  // it without a test. The page handed back counts from 0; PackWhole adds firstPage.
  Point Place(float w, float h, int* page) {
    for (size_t p = 0; p < pages_.size(); ++p) {
      PageShelves& sheet = pages_[p];
      const Box& area = p == 0 && usesFirst_ ? first_ : others_;
      for (Shelf& shelf : sheet.shelves) {
        // A shelf keeps the height of its first part, which is why PackWhole brings the tallest
        // parts first. With 100 mm used, a part 60 mm wide starts at 108 and ends at 168, which
        // must be within the area's width.
        if (h <= shelf.height && shelf.used + PartGap + w <= area.Width()) {
          const Point at{area.left + shelf.used + PartGap, shelf.top};
          shelf.used += PartGap + w;
          *page = static_cast<int>(p);
          return at;
        }
      }
      // A new shelf goes below the last one of the page, or at the top of the area when the page
      // has none.
      const float top = sheet.shelves.empty() ? area.top : sheet.bottom + PartGap;
      if (top + h <= area.bottom && w <= area.Width()) {
        sheet.shelves.push_back({top, h, w});
        sheet.bottom = top + h;
        *page = static_cast<int>(p);
        return {area.left, top};
      }
    }
    pages_.emplace_back();
    const Box& area = pages_.size() == 1 && usesFirst_ ? first_ : others_;
    pages_.back().shelves.push_back({area.top, h, w});
    pages_.back().bottom = area.top + h;
    *page = static_cast<int>(pages_.size() - 1);
    return {area.left, area.top};
  }
  void UseFirst() { usesFirst_ = true; }
  int Pages() const { return static_cast<int>(pages_.size()); }

 private:
  struct Shelf {
    // The top is measured on the page, while used is measured from the left edge of the area.
    float top, height, used;
  };
  struct PageShelves {
    std::vector<Shelf> shelves;
    float bottom = 0;
  };
  Box first_, others_;
  bool usesFirst_ = false;
  std::vector<PageShelves> pages_;
};

// A quarter turn swaps width and height. A part that fits exactly counts as fitting.
bool FitsIn(const Box& part, const Box& area, bool turned) {
  const float w = turned ? part.Height() : part.Width(), h = turned ? part.Width() : part.Height();
  return w <= area.Width() && h <= area.Height();
}

// Places the parts that fit the area whole; true when every part did.
bool PackWhole(const Drawing& drawing, const Box& first, const Box& others, bool onFirst,
               int firstPage, PagePlan* plan) {
  // Sorts the numbers of the parts rather than the parts, so each placed part can still be traced
  // to the drawing.
  std::vector<size_t> order(drawing.parts.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<Box> boxes;
  for (const Part& part : drawing.parts) boxes.push_back(PartBox(part));
  // A part is turned only if it does not fit a full page upright. The space below the lists has no
  // say in this, even in the one-page attempt.
  auto turned = [&](size_t i) { return !FitsIn(boxes[i], others, false); };
  auto height = [&](size_t i) { return turned(i) ? boxes[i].Width() : boxes[i].Height(); };
  // Parts of equal height as placed keep the order of the drawing, so the same drawing gives the
  // same pages each time.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return height(a) > height(b); });
  Packer packer(first, others);
  if (onFirst) packer.UseFirst();
  bool all = true;
  for (size_t i : order) {
    const Box& b = boxes[i];
    const bool fits = FitsIn(b, others, false) || FitsIn(b, others, true);
    // A part that fits neither way is left out of the plan, and PlanPages cuts it into tiles. In
    // the one-page attempt a part must also fit below the lists in the position chosen for it.
    if (!fits || (onFirst && !FitsIn(b, first, turned(i)))) {
      all = false;
      continue;
    }
    const bool turn = turned(i);
    const float w = turn ? b.Height() : b.Width(), h = turn ? b.Width() : b.Height();
    int page = 0;
    const Point at = packer.Place(w, h, &page);
    PlacedPart placed;
    placed.part = i;
    placed.page = firstPage + page;
    // Upright: the box's top left corner to `at`. Turned, (x, y) goes to (-y, x): the box's
    // bottom edge becomes its left, its left edge its top.
    placed.transform = turn ? Transform{1, at.x + b.bottom, at.y - b.left, true}
                            : Transform{1, at.x - b.left, at.y - b.top, false};
    // For a turned part with left 10, top 20, right 110 and bottom 50 placed at (12, 12), the
    // transform shifts by 12 + 50 = 62 and 12 - 10 = 2. The bottom edge comes to x = 12, the top
    // edge to x = 42, and y runs from 12 to 112: this box, 30 wide and 100 high.
    placed.box = {at.x, at.y, at.x + w, at.y + h};
    plan->placed.push_back(placed);
  }
  // In the one-page attempt every part may fit by itself and still need a second page together,
  // which counts as failure.
  if (onFirst && packer.Pages() > 1) all = false;
  // Back in the order of the drawing, so that the part numbers at the foot of a page come out
  // rising.
  std::sort(plan->placed.begin(), plan->placed.end(),
            [](const PlacedPart& a, const PlacedPart& b) { return a.part < b.part; });
  return all;
}

}  // namespace

// Whatever is not Letter gets the size of A4.
PaperSize PaperMm(Paper paper) {
  return paper == Paper::Letter ? PaperSize{215.9f, 279.4f} : PaperSize{210, 297};
}

// Size, origin and drawing of the whole sheet all start from this layout, whose offsets follow the
// order of the parts.
Layout PlaceParts(const Drawing& drawing) {
  std::vector<Box> boxes;
  for (const Part& part : drawing.parts) boxes.push_back(PartBox(part));
  return ShelfLayout(boxes, ShelfWidth);
}

// Rows get letters and columns numbers from 1. Letters carry on after Z as in a spreadsheet, with
// no letter for zero: row 25 is "Z", row 26 gives r = 27, then 1, so "AA", and with column 2 the
// name is "AA3".
std::string TileName(int row, int column) {
  std::string letters;
  for (int r = row + 1; r > 0; r = (r - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (r - 1) % 26));
  return letters + std::to_string(column + 1);
}

// In the part's coordinates. Each tile has the full size of the printable area, even where it
// reaches past the part.
Box PagePlan::TileBox(const TiledPart& part, int row, int column) const {
  const float left = part.box.left + static_cast<float>(column) * StepX();
  const float top = part.box.top + static_cast<float>(row) * StepY();
  return {left, top, left + area.Width(), top + area.Height()};
}

// A plain shift at full size that brings the tile's top left corner to that of the printable area.
Transform PagePlan::TileTransform(const TiledPart& part, int row, int column) const {
  const Box tile = TileBox(part, row, column);
  return {1, area.left - tile.left, area.top - tile.top, false};
}

std::vector<Label> PageLabels(const Drawing& drawing, const PagePlan& plan, int page) {
  std::vector<Label> labels;
  // A map-only plan still holds the parts' pages, but RenderPages does not print them.
  if (plan.mapOnly && page > 0) return labels;
  for (const PlacedPart& p : plan.placed) {
    if (p.page != page) continue;
    for (const Label& label : PlacedLabels(drawing.parts[p.part], p.transform))
      labels.push_back(label);
  }
  for (const TiledPart& tiled : plan.tiled) {
    for (const TileLabel& label : tiled.labels) {
      if (label.tile.page != page) continue;
      const Transform t = plan.TileTransform(tiled, label.tile.row, label.tile.column);
      // Places the label with the same call as RenderPages; change both together, or the labels
      // listed here no longer match the printed ones.
      labels.push_back(Placed(label.label, 0, 1, {t.dx, t.dy}));
    }
  }
  return labels;
}

namespace {

// The columns (or rows) whose tiles reach over the span from..to, of tiles `size` long
// starting every `step` from `start`.
std::pair<int, int> TileSpan(float from, float to, float start, float size, float step, int count) {
  // Both ends are included, and first > last means no tile. For tiles of 190 every 180 from 0, the
  // span 185 to 187 gives ceil(-5 / 180) = 0 and floor(187 / 180) = 1: it lies in the overlap, on
  // both tiles.
  const int first = std::max(0, static_cast<int>(std::ceil((from - start - size) / step)));
  const int last = std::min(count - 1, static_cast<int>(std::floor((to - start) / step)));
  return {first, last};
}

// Row by row, whether a line or a label of the part lies on each tile.
std::vector<bool> InkedTiles(const Part& part, const PagePlan& plan, const TiledPart& tiled) {
  std::vector<bool> inked(static_cast<size_t>(tiled.rows * tiled.columns), false);
  const float w = plan.area.Width(), h = plan.area.Height();
  // The extent narrows the search to a few tiles, and the exact test then runs only on those not
  // yet marked.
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
  // A slanting line has an extent that covers tiles it does not touch, so each segment is tested
  // against the tile itself.
  for (const Segment& s : InkSegments(part)) {
    const Box extent{std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x),
                     std::max(s.a.y, s.b.y)};
    mark(extent, [&](const Box& tile) { return SegmentMeetsBox(s, tile); });
  }
  // For a label the extent alone decides. As it contains the label's middle, the tile there gets
  // printed, which PlaceTileLabels needs for its last resort.
  for (const Label& label : PartLabels(part)) {
    const std::vector<Point> corners = label.Corners();
    Box extent{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Point p : corners) {
      extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
                std::max(extent.bottom, p.y)};
    }
    mark(extent, [](const Box&) { return true; });
  }
  return inked;
}

// Each label whole on one printed tile: along its slide, nearest its own place first, the
// first tile that holds all of it; failing that, where its middle lies.
void PlaceTileLabels(const Part& part, const PagePlan& plan, TiledPart* tiled) {
  // Page of each place in the grid, with -1 for a tile that is not printed. The tiles must have
  // their page numbers before this is called.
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
    // For tiles of 190 every 180, a span from 175 to 195 asked for whole gives first = ceil(5 /
    // 180) = 1 and last = floor(175 / 180) = 0, so the loop does not run: no tile holds it. If
    // several do, the upper one wins, then the left one.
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
  auto extentOf = [](const Label& label) {
    const std::vector<Point> corners = label.Corners();
    Box extent{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Point p : corners) {
      extent = {std::min(extent.left, p.x), std::min(extent.top, p.y), std::max(extent.right, p.x),
                std::max(extent.bottom, p.y)};
    }
    return extent;
  };
  for (const Label& label : PartLabels(part)) {
    // The places to try, nearest first: along its slide, then along its base line up to its
    // own width either way, as long as it stays clear of the part's lines there.
    std::vector<Point> offsets;
    // Fractions of the slide from 1/40 up to all of it, one way and the other in turn, so that the
    // nearer places come first.
    for (int step = 1; step <= LabelSlideSteps; ++step) {
      const float f = static_cast<float>(step) / LabelSlideSteps;
      offsets.push_back({label.slide.x * f, label.slide.y * f});
      offsets.push_back({-label.slide.x * f, -label.slide.y * f});
    }
    const float radians = label.degrees * RadiansPerDegree;
    // For places with equal distance the one in reading direction is tried first. The distance
    // ends at the label's own width, so it stays near what it names.
    for (float d = LabelShiftStep; d <= label.Width(); d += LabelShiftStep) {
      offsets.push_back({std::cos(radians) * d, std::sin(radians) * d});
      offsets.push_back({-std::cos(radians) * d, -std::sin(radians) * d});
    }
    TilePage tile;
    Label moved = label;
    // At its own place a label only needs a tile that holds it; whether it crosses lines is not
    // asked. The moved places below must pass both tests.
    bool held = holder(extentOf(label), true, &tile);
    for (size_t k = 0; k < offsets.size() && !held; ++k) {
      moved.centre = {label.centre.x + offsets[k].x, label.centre.y + offsets[k].y};
      held = holder(extentOf(moved), true, &tile) && clear(moved);
    }
    if (!held) {
      // The last place tried is still in moved, so the label goes back to its own. The tile is now
      // sought for its middle alone, and the text may reach past the tile's edge.
      moved = label;
      held = holder({label.centre.x, label.centre.y, label.centre.x, label.centre.y}, false, &tile);
    }
    // A label for which no printed tile was found is left out.
    if (held) tiled->labels.push_back({tile, moved});
  }
}

}  // namespace

PagePlan PlanPages(const Drawing& drawing, Paper paper) {
  PagePlan plan;
  plan.paper = PaperMm(paper);
  plan.area = {PageMargin, PageMargin, plan.paper.width - PageMargin,
               plan.paper.height - PageMargin - FooterHeight};
  // Everything on one page below the lists, when it fits.
  plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  // What the lists leave free on the first page. If they leave nothing, no part fits and the
  // attempt fails.
  const Box below{plan.area.left, plan.area.top + plan.listHeight + ListToDrawingGap,
                  plan.area.right, plan.area.bottom};
  // On success all parts are on page 0 and there are no tiles.
  if (PackWhole(drawing, below, plan.area, true, 0, &plan)) return plan;
  // The failed attempt leaves the parts it could place, which would otherwise be in the plan
  // twice.
  plan.placed.clear();

  // The first page holds the lists and the map; the whole parts follow, then the tiles.
  PackWhole(drawing, plan.area, plan.area, false, 1, &plan);
  // Page 0 is taken by the lists and the map. From here on this is both the number of pages so far
  // and the index of the next one.
  int pages = 1;
  for (const PlacedPart& p : plan.placed) pages = std::max(pages, p.page + 1);
  // The packer fills pages tallest part first; the pages follow the parts' numbers.
  std::vector<size_t> lowest(static_cast<size_t>(pages), drawing.parts.size());
  for (const PlacedPart& p : plan.placed)
    lowest[static_cast<size_t>(p.page)] = std::min(lowest[static_cast<size_t>(p.page)], p.part);
  std::vector<int> order(static_cast<size_t>(pages - 1));
  std::iota(order.begin(), order.end(), 1);
  // If the packer puts part 3 on page 1 and parts 1 and 2 on page 2, the lowest indices are 2 and
  // 0, and the order becomes 2, 1: old page 2 is printed first.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return lowest[static_cast<size_t>(a)] < lowest[static_cast<size_t>(b)];
  });
  // Turns the order round, from old page to new page, so that each placed part can look up its
  // own. Page 0 stays as it is.
  std::vector<int> renumbered(static_cast<size_t>(pages), 0);
  for (size_t k = 0; k < order.size(); ++k)
    renumbered[static_cast<size_t>(order[k])] = static_cast<int>(k) + 1;
  for (PlacedPart& p : plan.placed) p.page = renumbered[static_cast<size_t>(p.page)];
  // What was not placed is too large for a page in either position and is cut into tiles.
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    const bool placed = std::any_of(plan.placed.begin(), plan.placed.end(),
                                    [&](const PlacedPart& p) { return p.part == i; });
    if (placed) continue;
    TiledPart tiled;
    tiled.part = i;
    tiled.box = PartBox(drawing.parts[i]);
    // The first tile covers a step and the overlap, each further one adds a step. With an overlap
    // of 10 and a step of 180, a width of 370 takes 360 / 180 = 2 columns, and 400 takes 3. A
    // narrow part still gets one.
    tiled.columns =
        std::max(1, static_cast<int>(std::ceil((tiled.box.Width() - TileOverlap) / plan.StepX())));
    tiled.rows =
        std::max(1, static_cast<int>(std::ceil((tiled.box.Height() - TileOverlap) / plan.StepY())));
    const std::vector<bool> inked = InkedTiles(drawing.parts[i], plan, tiled);
    // Numbers only the tiles with something on them, row by row, without gaps. RenderPages prints
    // them in this same order.
    for (int r = 0; r < tiled.rows; ++r) {
      for (int c = 0; c < tiled.columns; ++c) {
        if (inked[static_cast<size_t>(r * tiled.columns + c)])
          tiled.tiles.push_back({r, c, pages++});
      }
    }
    plan.tiled.push_back(tiled);
  }
  // Does not count the pattern page, which RenderPages adds itself.
  plan.wantedPages = pages;
  plan.mapOnly = pages > MostPages;
  // Done only after all tiles have pages. A map-only plan prints none of them, so the search is
  // spared.
  if (!plan.mapOnly) {
    for (TiledPart& tiled : plan.tiled) PlaceTileLabels(drawing.parts[tiled.part], plan, &tiled);
  }
  // Now that tiles and map-only are known, the lists have more lines than in the first count. The
  // parts are on other pages, so only the map has to give way.
  plan.listHeight = ListHeight(drawing, ListLines(drawing, "", &plan).size(), plan.area.Width());
  return plan;
}

Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date) {
  // The width must be the same here, in WholeSheetSize and in RenderWholeSheet, as it decides the
  // number of list columns and so the height above the drawing.
  const float listWidth = std::max(PlaceParts(drawing).width, ShelfWidth);
  return {PageMargin, PageMargin +
                          ListHeight(drawing, ListLines(drawing, date, nullptr).size(), listWidth) +
                          ListToDrawingGap};
}

PaperSize WholeSheetSize(const Drawing& drawing, const std::string& date) {
  const Layout layout = PlaceParts(drawing);
  const float listWidth = std::max(layout.width, ShelfWidth);
  const float listHeight = ListHeight(drawing, ListLines(drawing, date, nullptr).size(), listWidth);
  // From top to bottom: margin, lists, gap, parts, gap, footer, margin. The first three add up to
  // the y of WholeSheetDrawingOrigin.
  return {listWidth + 2 * PageMargin, PageMargin + listHeight + ListToDrawingGap + layout.height +
                                          ListToDrawingGap + FooterHeight + PageMargin};
}

void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas) {
  const Layout layout = PlaceParts(drawing);
  const std::vector<std::string> lines = ListLines(drawing, date, nullptr);
  const PaperSize sheet = WholeSheetSize(drawing, date);
  // Takes the list width back out of the sheet's size, so the lists are drawn at the width they
  // were measured with.
  const float listWidth = sheet.width - 2 * PageMargin;
  const Point origin = WholeSheetDrawingOrigin(drawing, date);
  canvas->BeginPage(sheet.width, sheet.height);
  DrawLists(drawing, lines,
            {PageMargin, PageMargin, PageMargin + listWidth,
             PageMargin + ListHeight(drawing, lines.size(), listWidth)},
            canvas);
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    // Full size without a turn: on this sheet parts stay upright, whatever their length.
    const Transform t{1, origin.x + layout.offsets[i].x, origin.y + layout.offsets[i].y, false};
    DrawPart(drawing.parts[i], t, Ink::All, canvas);
  }
  DrawFooter(sheet.width, sheet.height, "", canvas);
  canvas->EndPage();
}

void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas) {
  const PagePlan plan = PlanPages(drawing, paper);
  // Has as many lines as PlanPages counted, since the date does not change their number, and so
  // fits the planned list height.
  const std::vector<std::string> lines = ListLines(drawing, date, &plan);
  const float w = plan.paper.width, h = plan.paper.height;
  // A design that radiates ends with its pattern page.
  const int pages = plan.Pages() + (drawing.pattern ? 1 : 0);
  const std::string total = std::to_string(pages);
  auto pageName = [&](int page) { return "page " + std::to_string(page + 1) + " of " + total; };
  // Does nothing for a drawing without a pattern. Otherwise it must be drawn last, because it
  // names itself the last page.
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
    // A single page needs no number unless the pattern page follows it.
    DrawFooter(w, h, pages > 1 ? pageName(0) : "", canvas);
  } else {
    DrawMap(drawing, plan,
            {plan.area.left, lists.bottom + ListToDrawingGap, plan.area.right, plan.area.bottom},
            canvas);
    DrawFooter(w, h, "Map, " + pageName(0), canvas);
  }
  canvas->EndPage();
  // Nothing but the pattern page can follow here: either all parts are already drawn, or the plan
  // gives only the map.
  if (plan.OnePage() || plan.mapOnly) {
    patternPage();
    return;
  }

  // Pages with whole parts come first and without gaps, so the first page that has none is where
  // the tiles begin, and the loop stops there.
  int page = 1;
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
    // A comma appears only between two numbers, so it tells several parts from one.
    const bool several = numbers.find(',') != std::string::npos;
    DrawFooter(w, h, (several ? "Parts " : "Part ") + numbers + ", " + pageName(page), canvas);
    canvas->EndPage();
  }
  for (const TiledPart& tiled : plan.tiled) {
    const Part& part = drawing.parts[tiled.part];
    // The canvas numbers nothing itself: the tiles must come out in the order PlanPages gave them,
    // or the page names and the list would not match the print.
    for (const TilePage& tile : tiled.tiles) {
      canvas->BeginPage(w, h);
      const Transform t = plan.TileTransform(tiled, tile.row, tile.column);
      // The part is drawn in full for each tile, so the clip is what keeps the rest of it out of
      // the margins and the footer.
      canvas->Clip(plan.area);
      DrawPart(part, t, Ink::Lines, canvas);
      AlignmentMarks(plan, tiled, tile.row, tile.column, canvas);
      canvas->Unclip();
      // Written after the clip is lifted, since a label placed by its middle alone may reach over
      // the tile's edge. Each label belongs to one tile, so it is not printed twice in the
      // overlaps.
      for (const TileLabel& label : tiled.labels) {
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
