// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_lists.h"

#include <algorithm>
#include <numeric>

#include "templates/sheet_footer.h"
#include "templates/text_measure.h"

namespace {

// Composes the title, lists and table at the head of a sheet, measures them and draws them.
// ListLines makes the text; its line count goes to ListHeight, which reserves the space, and the
// lines themselves go to DrawLists. Measuring and drawing each work out columns and table blocks
// from the width they are given, so both need the same width and lines, or the table and the
// drawing below would not start where the space was kept. Text too wide for its room is set
// smaller, not wrapped.
constexpr float TitleHeight = 12;
constexpr float ListPitch = 4.2f;
constexpr float ListColumnWidth = 95;
constexpr float ListColumnGap = 3;  // at least, between a line and the next column
constexpr float TableColumnGap = 3;
constexpr float TableBlockGap = 8;

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Only whole columns count: 200 mm gives two, 90 mm still gives one. The minimum of one also keeps
// the row count from dividing by zero.
int ListColumns(float width) { return std::max(1, static_cast<int>(width / ListColumnWidth)); }

// Rounds up, so a part-filled last row or column counts: 10 lines in 3 columns need 4 rows. The
// divisor must not be zero.
size_t Rows(size_t lines, size_t columns) { return (lines + columns - 1) / columns; }

// The table's columns, each as wide as its widest entry; its rows in blocks side by side
// when the width allows.
struct TableShape {
  std::vector<float> columns;  // widths, mm
  float blockWidth = 0;
  size_t blocks = 1, rowsPerBlock = 0;
  // Three pitches come on top of the rows: a blank one, the title and the header. With 5 rows the
  // height is 33.6 mm and the last baseline lies at 31.9 mm.
  float Height() const { return static_cast<float>(rowsPerBlock + 3) * ListPitch; }
};

TableShape ShapeTable(const Table& table, float width) {
  TableShape shape;
  // Without rows the block count below would divide by zero.
  if (table.rows.empty()) return shape;
  for (size_t c = 0; c < table.header.size(); ++c) {
    float widest = TextWidth(table.header[c], ListSize);
    // A row may be shorter than the header; its absent cells count as no width.
    for (const auto& row : table.rows)
      widest = std::max(widest, c < row.size() ? TextWidth(row[c], ListSize) : 0);
    shape.columns.push_back(widest + TableColumnGap);
  }
  shape.blockWidth =
      std::accumulate(shape.columns.begin(), shape.columns.end(), 0.0f) + TableBlockGap;
  // A table wider than the page still gets one block, which then runs past the width.
  shape.blocks = std::max<size_t>(1, static_cast<size_t>(width / shape.blockWidth));
  shape.rowsPerBlock = Rows(table.rows.size(), shape.blocks);
  // Counts the blocks again from the rounded rows: 4 rows in 3 blocks make 2 rows each, which fill
  // only 2 blocks. Otherwise a third block would show a header with nothing below it.
  shape.blocks = Rows(table.rows.size(), shape.rowsPerBlock);
  return shape;
}

void DrawTable(const Table& table, float left, float top, float width, Canvas* canvas) {
  const TableShape shape = ShapeTable(table, width);
  canvas->Write({left, top + ListPitch + ListSize}, table.title, ListSize, Anchor::Left, 0);
  for (size_t block = 0; block < shape.blocks; ++block) {
    const float blockLeft = left + static_cast<float>(block) * shape.blockWidth;
    auto row = [&](const std::vector<std::string>& cells, float y) {
      float x = blockLeft;
      for (size_t c = 0; c < shape.columns.size() && c < cells.size(); ++c) {
        // Steps to the column's right edge first, because cells are right-aligned and end one gap
        // before it.
        x += shape.columns[c];
        canvas->Write({x - TableColumnGap, y}, cells[c], ListSize, Anchor::Right, 0);
      }
    };
    const float headerY = top + 2 * ListPitch + ListSize;
    row(table.header, headerY);
    canvas->Polyline(
        {{blockLeft, headerY + 1}, {blockLeft + shape.blockWidth - TableBlockGap, headerY + 1}},
        false, StrokePen(Stroke::Mark));
    for (size_t i = 0; i < shape.rowsPerBlock; ++i) {
      // Rows run down one block before the next begins, so the last block may be short.
      const size_t k = block * shape.rowsPerBlock + i;
      if (k >= table.rows.size()) break;
      row(table.rows[k], headerY + static_cast<float>(i + 1) * ListPitch);
    }
  }
}

}  // namespace

float TitleSizeFor(const std::string& title, float width) {
  return FittingSize(title, TitleSize, width);
}

// Takes text width as proportional to size: a 6 mm title 200 mm wide in 150 mm of room is set at
// 4.5 mm. Text that fits is never enlarged.
float FittingSize(const std::string& text, float size, float width) {
  const float wide = TextWidth(text, size);
  return wide > width ? size * width / wide : size;
}

// Empty strings are spacers: they take up a row in the height and the columns though nothing is
// written for them. The plan may be null, as for the single sheet, and then no page numbers or
// tile instructions are added.
std::vector<std::string> ListLines(const Drawing& drawing, const std::string& date,
                                   const PagePlan* plan) {
  std::vector<std::string> lines;
  lines.push_back("Date: " + date);
  lines.push_back(std::string("Note: ") + ScaleNote);
  lines.push_back("");
  lines.push_back("Inputs:");
  for (const std::string& s : drawing.inputs) lines.push_back("  " + s);
  lines.push_back("");
  lines.push_back("Dimensions (inside sizes of the finished part):");
  for (const std::string& s : drawing.dimensions) lines.push_back("  " + s);
  // The setting's text is added only when no positive thickness is given.
  lines.push_back("  " + LengthLine("Sheet thickness", drawing.sheetMm) +
                  (drawing.sheetMm > 0 || drawing.sheetSetting.empty()
                       ? ""
                       : " (" + drawing.sheetSetting + ")"));
  if (!drawing.developed.empty()) {
    lines.push_back("");
    lines.push_back("Cut sizes (developed for the sheet):");
    for (const std::string& s : drawing.developed) lines.push_back("  " + s);
  }
  lines.push_back("");
  lines.push_back("Parts:");
  for (size_t i = 0; i < drawing.parts.size(); ++i) {
    std::string where;
    // A map-only PDF prints none of the pages the parts would be on.
    if (plan != nullptr && !plan->OnePage() && !plan->mapOnly) {
      for (const PlacedPart& p : plan->placed) {
        if (p.part == i) where = ", page " + std::to_string(p.page + 1);
      }
      for (const TiledPart& t : plan->tiled) {
        if (t.part == i && t.byDimensions)
          where = drawing.parts[i].reference ? ", no page" : ", by its sides, no page";
        // This comes after the by-dimensions case and overrides it, so a part with printed tiles
        // names its pages. The range uses the first and last tile, which relies on their being in
        // page order.
        if (t.part == i && !t.tiles.empty()) {
          where = ", tiles: pages " + std::to_string(t.tiles.front().page + 1) + " to " +
                  std::to_string(t.tiles.back().page + 1);
        }
      }
    }
    const char* uncut = drawing.parts[i].reference ? " (not cut: its size)" : "";
    lines.push_back("  " + std::to_string(i + 1) + ". " + drawing.parts[i].name + uncut + where);
  }
  if (!drawing.notes.empty()) lines.push_back("");
  for (const std::string& s : drawing.notes) lines.push_back(s);
  if (plan != nullptr && plan->mapOnly) {
    lines.push_back("");
    lines.push_back("At full size this drawing needs " + std::to_string(plan->wantedPages) +
                    " pages:");
    lines.push_back("only the map and the lists are printed here;");
    lines.push_back("the SVG file holds the whole drawing at full size.");
  } else if (plan != nullptr && !plan->tiled.empty()) {
    lines.push_back("");
    bool tiles = false;
    for (const TiledPart& t : plan->tiled) {
      const std::string part = "Part " + std::to_string(t.part + 1);
      // Parts without tiles leave the loop early, so the laying instructions below appear only if
      // some part is really printed in tiles.
      if (t.byDimensions && drawing.parts[t.part].reference) {
        lines.push_back(part + ": not cut, no page: made to the sizes listed;");
        continue;
      }
      if (t.byDimensions) {
        lines.push_back(part + ": a rectangle " + Fixed(t.sideA, 1) + " x " + Fixed(t.sideB, 1) +
                        " mm, square corners;");
        continue;
      }
      tiles = true;
      lines.push_back(part + " in tiles: " + Plural(t.rows, "row", "rows") + " x " +
                      Plural(t.columns, "column", "columns") + ", " + Fixed(TileOverlap, 0) +
                      " mm overlap;");
    }
    if (tiles) {
      lines.push_back("lay each tile on the crosses of its neighbours;");
      lines.push_back("only tiles with a corner, an end or a curve are");
      lines.push_back("printed: draw the straight edges between them");
      lines.push_back("with a straightedge, to the dimensions.");
    }
  }
  return lines;
}

float ListHeight(const Drawing& drawing, size_t lines, float width) {
  const float table = drawing.table.rows.empty() ? 0 : ShapeTable(drawing.table, width).Height();
  return TitleHeight +
         static_cast<float>(Rows(lines, static_cast<size_t>(ListColumns(width)))) * ListPitch +
         table;
}

void DrawLists(const Drawing& drawing, const std::vector<std::string>& lines, const Box& area,
               Canvas* canvas) {
  canvas->Write({area.left, area.top + TitleSize}, drawing.title,
                TitleSizeFor(drawing.title, area.Width()), Anchor::Left, 0);
  const size_t columns = static_cast<size_t>(ListColumns(area.Width()));
  const size_t perColumn = (lines.size() + columns - 1) / columns;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t column = i / perColumn;
    const float x = area.left + static_cast<float>(column) * ListColumnWidth;
    const float y =
        area.top + TitleHeight + static_cast<float>(i % perColumn) * ListPitch + ListSize;
    if (lines[i].empty()) continue;
    // A line too long for its column is set smaller to end before the next one.
    const float room = column + 1 < columns ? ListColumnWidth - ListColumnGap : area.right - x;
    canvas->Write({x, y}, lines[i], FittingSize(lines[i], ListSize, room), Anchor::Left, 0);
  }
  if (!drawing.table.rows.empty()) {
    // The table starts just under the longest column, where ListHeight began counting its height.
    DrawTable(drawing.table, area.left,
              area.top + TitleHeight + static_cast<float>(perColumn) * ListPitch, area.Width(),
              canvas);
  }
}
