// SPDX-License-Identifier: GPL-2.0-or-later
// The pages of the PDF file: which part, or which tile of a part, goes on which page.
#pragma once
#include <vector>

#include "templates/drawing.h"
#include "templates/paper.h"
#include "templates/part_packing.h"

constexpr float PageMargin = 10;
constexpr float TileOverlap = 10;
constexpr int MostPages = 100;

// A part larger than the drawing area, cut into tiles that overlap by TileOverlap; only the
// tiles with an end or a corner of its lines or some of a curve are printed: the straight
// stretches between them are drawn with a straightedge.
struct TilePage {
  int row = 0, column = 0, page = 0;
};
// A tiled part's label is printed whole on one tile: the first that holds all of it, slid
// along its dimension line or strip as far as it may go, or moved along its base line by up
// to twice its width where that keeps it off the part's lines; or else on the nearest printed
// tile, near its place.
struct TileLabel {
  TilePage tile;
  Label label;  // in the part's coordinates, where it is printed
};
struct TiledPart {
  size_t part = 0;
  Box box;  // the part's own
  int rows = 0, columns = 0;
  // A plain rectangle, its sides listed, or a part not cut from the sheet, built to the
  // sizes listed: no tile printed.
  bool byDimensions = false;
  float sideA = 0, sideB = 0;     // mm, of that rectangle
  std::vector<TilePage> tiles;    // the printed ones, row by row
  std::vector<TileLabel> labels;  // where each label is printed (none when only the map is)
  std::vector<TileLabel> names;   // the part's name on each printed tile
};

// When every part fits beside the lists, one page. Otherwise a first page with the lists and
// the map, then pages of whole parts packed side by side, then the tiles of the parts larger
// than a page.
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
