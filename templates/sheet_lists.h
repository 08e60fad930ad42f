// SPDX-License-Identifier: GPL-2.0-or-later
// The title and the lists at the top of a sheet or of the first page: date, note, inputs,
// dimensions, parts with their pages, notes, and the table of figures.
#pragma once
#include <string>
#include <vector>

#include "templates/canvas.h"
#include "templates/page_plan.h"

constexpr float ListSize = 2.5f;
constexpr float TitleSize = 6;
constexpr float ListToDrawingGap = 8;  // between the lists and the drawing below them

// The size a sheet's title is written in: smaller than usual where the title would run past
// `width`.
float TitleSizeFor(const std::string& title, float width);
// The size, `size` at most, at which the text is no wider than `width`.
float FittingSize(const std::string& text, float size, float width);

// The lines of the lists, in reading order; with a plan, the pages each part is on.
std::vector<std::string> ListLines(const Drawing& drawing, const std::string& date,
                                   const PagePlan* plan);
// The height of the title, of `lines` lines of lists and of the table, `width` mm wide.
float ListHeight(const Drawing& drawing, size_t lines, float width);
void DrawLists(const Drawing& drawing, const std::vector<std::string>& lines, const Box& area,
               Canvas* canvas);
