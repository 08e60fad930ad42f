// SPDX-License-Identifier: GPL-2.0-or-later
// How a drawing goes onto paper: one sheet of the whole drawing for the SVG (and DXF) file,
// and full-size pages for the PDF file, with the lists and the sheet's furniture (title,
// date, scale bar, legend, note).
#pragma once
#include <string>
#include <vector>

#include "templates/canvas.h"
#include "templates/drawing.h"
#include "templates/paper.h"
#include "templates/sheet_draw.h"

// The whole sheet: each part's own coordinates plus offsets[i] give drawing coordinates,
// and all parts lie in 0..width x 0..height.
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

// The size a sheet's title is written in: smaller than usual where the title would run past
// `width`.
float TitleSizeFor(const std::string& title, float width);

// A part that fits the page's drawing area, upright or turned, placed whole on one page.
struct PlacedPart {
  size_t part = 0;
  int page = 0;         // from 0
  Transform transform;  // the part's coordinates to the page's
  Box box;              // what it covers on the page
};
// A part larger than the drawing area, cut into tiles that overlap by TileOverlap; only the
// tiles with some of its ink are printed.
struct TilePage {
  int row = 0, column = 0, page = 0;
};
// A tiled part's label is printed whole on one tile: the first that holds all of it, slid
// along its dimension line or strip as far as it may go, or moved along its base line by up
// to its width where that keeps it off the part's lines; or else on the tile of its middle.
struct TileLabel {
  TilePage tile;
  Label label;  // in the part's coordinates, where it is printed
};
struct TiledPart {
  size_t part = 0;
  Box box;  // the part's own
  int rows = 0, columns = 0;
  std::vector<TilePage> tiles;    // the printed ones, row by row
  std::vector<TileLabel> labels;  // where each label is printed (none when only the map is)
};

// The pages of the PDF file. When every part fits beside the lists, one page. Otherwise a
// first page with the lists and the map, then pages of whole parts packed side by side,
// then the tiles of the parts larger than a page.
struct PagePlan {
  PaperSize paper;
  Box area;              // the drawing area of a page: inside the margins, above the foot
  float listHeight = 0;  // of the title and the lists at the top of the first page
  int wantedPages = 1;
  bool mapOnly = false;            // more than MostPages pages: the map and the lists only
  std::vector<PlacedPart> placed;  // in the parts' order
  std::vector<TiledPart> tiled;
  int Pages() const { return mapOnly ? 1 : wantedPages; }
  bool OnePage() const { return wantedPages == 1; }
  float StepX() const { return area.Width() - TileOverlap; }
  float StepY() const { return area.Height() - TileOverlap; }
  // A tile of a tiled part in the part's own coordinates, and where its (0, 0) goes on
  // its page.
  Box TileBox(const TiledPart& part, int row, int column) const;
  Transform TileTransform(const TiledPart& part, int row, int column) const;
};
PagePlan PlanPages(const Drawing& drawing, Paper paper);

// The labels of the parts on a page of the plan (from 0) as they stand there.
std::vector<Label> PageLabels(const Drawing& drawing, const PagePlan& plan, int page);

// Where the drawing's (0, 0) lands on the sheet of the whole drawing, and the sheet's size.
Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date);
PaperSize WholeSheetSize(const Drawing& drawing, const std::string& date);

// Row letters A..Z, AA.. and column numbers from 1: "A1", "B3".
std::string TileName(int row, int column);

// The whole drawing on one sheet of its own size, full scale, with lists and scale bar.
void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas);
// The PDF pages of the plan.
void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas);
