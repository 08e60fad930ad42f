// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_footer.h"

#include "templates/page_plan.h"
#include "templates/sheet_lists.h"

const char* const ScaleNote = "print at 100 % / actual size";

namespace {

constexpr float PageNameSize = 4;  // of the page's name at the foot
constexpr float LegendLeft = 80;   // mm from the left edge, on the line of the note
constexpr float LegendSample = 9;

// The legend: what each kind of line means, on the line of the scale note.
void DrawLegend(float y, Canvas* canvas) {
  struct Item {
    Stroke stroke;
    const char* name;
    float width;  // of the word, mm
  } items[] = {{Stroke::Cut, "cut", 6},
               {Stroke::Fold, "fold", 7},
               {Stroke::Mark, "mark", 8},
               {Stroke::Dimension, "dimension", 15}};
  float x = LegendLeft;
  for (const Item& item : items) {
    canvas->Polyline({{x, y - ListSize / 2}, {x + LegendSample, y - ListSize / 2}}, false,
                     StrokePen(item.stroke));
    canvas->Write({x + LegendSample + 1.5f, y}, item.name, ListSize, Anchor::Left, 0);
    x += LegendSample + 1.5f + item.width + 3;
  }
}

}  // namespace

void DrawFooter(float width, float height, const std::string& pageName, Canvas* canvas) {
  const float top = height - PageMargin - ScaleBarHeight;
  canvas->FillBox({PageMargin, top, PageMargin + ScaleBarLength, top + ScaleBarHeight}, 0);
  canvas->Write({PageMargin + ScaleBarLength + 3, height - PageMargin}, "100 mm", ListSize,
                Anchor::Left, 0);
  canvas->Write({PageMargin, top - 2}, ScaleNote, ListSize, Anchor::Left, 0);
  DrawLegend(top - 2, canvas);
  if (!pageName.empty()) {
    canvas->Write({width - PageMargin, height - PageMargin}, pageName, PageNameSize, Anchor::Right,
                  0);
  }
}
