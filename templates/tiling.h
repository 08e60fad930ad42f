// SPDX-License-Identifier: GPL-2.0-or-later
// A part larger than a page cut into overlapping tiles: which tiles carry some of its ink,
// their names, and the crosses that line neighbouring tiles up.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "templates/canvas.h"
#include "templates/page_plan.h"

// Row letters A..Z, AA.. and column numbers from 1: "A1", "B3".
std::string TileName(int row, int column);

// The columns (or rows) whose tiles reach over the span from..to, of tiles `size` long
// starting every `step` from `start`, `count` of them. With from > to, the tiles that hold
// the span to..from whole.
std::pair<int, int> TileSpan(float from, float to, float start, float size, float step, int count);

// The smallest upright box round a label.
Box LabelExtent(const Label& label);

// The grid of tiles of part `index` on the plan's pages and those to print (their pages
// not yet numbered): the ones that hold an end or a corner of its lines or some of a curve.
// None of a plain rectangle, which is given by its sizes.
TiledPart TilePart(const Drawing& drawing, size_t index, const PagePlan& plan);

// The alignment crosses of a tile, on its page.
void AlignmentMarks(const PagePlan& plan, const TiledPart& part, int row, int column,
                    Canvas* canvas);
