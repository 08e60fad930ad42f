// SPDX-License-Identifier: GPL-2.0-or-later
// How a drawing goes onto paper: the parts placed side by side, the lists and the sheet's
// furniture (title, date, scale bar, note), one sheet of the whole drawing for the SVG file
// and full-size pages with their tiles for the PDF file.
#pragma once
#include <string>
#include <vector>

#include "templates/canvas.h"
#include "templates/drawing.h"
#include "templates/paper.h"

// Where each part goes: its own coordinates plus offsets[i] give drawing coordinates, and
// all parts lie in 0..width x 0..height.
struct Layout {
  std::vector<Point> offsets;
  float width = 0, height = 0;
};
Layout PlaceParts(const Drawing& drawing);

constexpr float PageMargin = 10;
constexpr float TileOverlap = 10;
constexpr int MostPages = 100;
constexpr float ScaleBarLength = 100;
constexpr float ScaleBarHeight = 5;
extern const char* const ScaleNote;  // "print at 100 % / actual size"

// The pages of the PDF file. A drawing that fits beside its lists makes one page; a larger one
// a first page with the assembly map and the lists, then one page per tile that holds some
// of a part, row by row.
struct PagePlan {
  PaperSize paper;
  Box area;              // where the drawing goes on a tile page (page mm)
  float listHeight = 0;  // of the title and the lists at the top of the first page
  int rows = 0, columns = 0;
  bool onePage = false;
  bool mapOnly = false;    // the tiles would be more than MostPages pages: map and lists only
  std::vector<bool> used;  // row by row: the tile holds some of a part; the others are not printed
  int wantedPages = 0;     // 1 + the tiles used
  int Pages() const { return onePage || mapOnly ? 1 : wantedPages; }
  bool Used(int row, int column) const { return used[static_cast<size_t>(row * columns + column)]; }
  float StepX() const { return area.Width() - TileOverlap; }
  float StepY() const { return area.Height() - TileOverlap; }
};
PagePlan PlanPages(const Drawing& drawing, const Layout& layout, Paper paper);

// Where the drawing's (0, 0) lands: on the first page of a one-page plan, and on the sheet
// of the whole drawing.
Point OnePageDrawingOrigin(const PagePlan& plan);
Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date);

// Row letters A..Z, AA.. and column numbers from 1: "A1", "B3".
std::string TileName(int row, int column);

// The whole drawing on one sheet of its own size, full scale, with lists and scale bar.
void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas);
// The PDF pages of the plan.
void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas);
