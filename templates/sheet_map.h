// SPDX-License-Identifier: GPL-2.0-or-later
// The map on the first page of a set of pages: the whole drawing reduced, each part with its
// number, the tiled ones with the grid of their printed tiles.
#pragma once
#include "templates/canvas.h"
#include "templates/page_plan.h"

void DrawMap(const Drawing& drawing, const PagePlan& plan, const Box& box, Canvas* canvas);
