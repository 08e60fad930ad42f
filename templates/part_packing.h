// SPDX-License-Identifier: GPL-2.0-or-later
// Where whole parts go: side by side on shelves, on the sheet of the whole drawing or on
// pages, upright or turned a quarter round to fit.
#pragma once
#include <vector>

#include "templates/drawing.h"
#include "templates/sheet_draw.h"

constexpr float PartGap = 8;
constexpr float ShelfWidth = 190;  // parts go side by side up to this width on the whole sheet

// The whole sheet: each part's own coordinates plus offsets[i] give drawing coordinates,
// and all parts lie in 0..width x 0..height.
struct Layout {
  std::vector<Point> offsets;
  float width = 0, height = 0;
};
// Boxes side by side up to the width, then on a new shelf below.
Layout ShelfLayout(const std::vector<Box>& boxes, float shelfWidth);
Layout PlaceParts(const Drawing& drawing);

// A part that fits the page's drawing area, upright or turned, placed whole on one page.
struct PlacedPart {
  size_t part = 0;
  int page = 0;         // from 0
  Transform transform;  // the part's coordinates to the page's
  Box box;              // what it covers on the page
};
// The parts that fit `others` whole, tallest first, in the parts' order; the pages count
// from `firstPage`, and with `onFirst` the first page is `first`. True when every part went
// onto that one page.
bool PackWhole(const Drawing& drawing, const Box& first, const Box& others, bool onFirst,
               int firstPage, std::vector<PlacedPart>* placed);
