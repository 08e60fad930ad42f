// SPDX-License-Identifier: GPL-2.0-or-later
// Where a tiled part's labels are printed: each whole on one printed tile.
#pragma once
#include "templates/page_plan.h"

// Along its slide, nearest its own place first, the first printed tile that holds all of
// the label; then along its base line up to twice its own width either way, as long as it
// stays clear of the part's lines there; failing that, the nearest printed tile, as close to
// its place as it is clear there. The labels' pages are numbered with the tiles'.
void PlaceTileLabels(const Part& part, const PagePlan& plan, TiledPart* tiled);

// The part's name on each printed tile, in a corner of the tile clear of the part's lines and
// labels (the first corner, over them, where none is clear).
constexpr float TileNameSize = 2.5f;
void NameTiles(const Part& part, const PagePlan& plan, TiledPart* tiled);
