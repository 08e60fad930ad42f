// SPDX-License-Identifier: GPL-2.0-or-later
// Where a tiled part's labels are printed: each whole on one printed tile.
#pragma once
#include "templates/page_plan.h"

// Along its slide, nearest its own place first, the first printed tile that holds all of
// the label; then along its base line up to its own width either way, as long as it stays
// clear of the part's lines there; failing that, the tile where its middle lies.
void PlaceTileLabels(const Part& part, const PagePlan& plan, TiledPart* tiled);
