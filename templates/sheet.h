// SPDX-License-Identifier: GPL-2.0-or-later
// How a drawing goes onto paper: one sheet of the whole drawing for the SVG (and DXF) file,
// and full-size pages for the PDF file, with the lists and the sheet's furniture (title,
// date, scale bar, legend, note).
#pragma once
#include <string>

#include "templates/canvas.h"
#include "templates/drawing.h"
#include "templates/page_plan.h"
#include "templates/paper.h"
#include "templates/part_packing.h"
#include "templates/sheet_footer.h"
#include "templates/sheet_lists.h"
#include "templates/tiling.h"

// Where the drawing's (0, 0) lands on the sheet of the whole drawing, and the sheet's size.
Point WholeSheetDrawingOrigin(const Drawing& drawing, const std::string& date);
PaperSize WholeSheetSize(const Drawing& drawing, const std::string& date);

// The whole drawing on one sheet of its own size, full scale, with lists and scale bar.
void RenderWholeSheet(const Drawing& drawing, const std::string& date, Canvas* canvas);
// The PDF pages of the plan.
void RenderPages(const Drawing& drawing, const std::string& date, Paper paper, Canvas* canvas);
