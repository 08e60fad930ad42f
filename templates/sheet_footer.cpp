// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/sheet_footer.h"

#include "templates/page_plan.h"
#include "templates/sheet_lists.h"
#include "templates/text_measure.h"

const char* const ScaleNote = "print at 100 % / actual size";

namespace {

constexpr float PageNameSize = 4;  // of the page's name at the foot
constexpr float LegendLeft = 80;   // mm from the left edge, on the line of the note
constexpr float LegendSample = 9;
constexpr float NameGap = 4;  // at least, between the scale bar's label and the page's name

// The legend: what each kind of line means, on the line of the scale note.
void DrawLegend(float y, Canvas* canvas) {
  struct Item {
    Stroke stroke;
    const char* name;
  } items[] = {{Stroke::Cut, "cut"},
               {Stroke::Fold, "fold"},
               {Stroke::Mark, "mark"},
               {Stroke::Dimension, "dimension"}};
  float x = LegendLeft;
  for (const Item& item : items) {
    canvas->Polyline({{x, y - ListSize / 2}, {x + LegendSample, y - ListSize / 2}}, false,
                     StrokePen(item.stroke));
    canvas->Write({x + LegendSample + 1.5f, y}, item.name, ListSize, Anchor::Left, 0);
    x += LegendSample + 1.5f + TextWidth(item.name, ListSize) + 3;
  }
}

}  // namespace

void DrawFooter(float width, float height, const std::string& pageName, Canvas* canvas) {
  const float top = height - PageMargin - ScaleBarHeight;
  canvas->FillBox({PageMargin, top, PageMargin + ScaleBarLength, top + ScaleBarHeight}, 0);
  const float barLabel = PageMargin + ScaleBarLength + 3;
  canvas->Write({barLabel, height - PageMargin}, "100 mm", ListSize, Anchor::Left, 0);
  canvas->Write({PageMargin, top - 2}, ScaleNote, ListSize, Anchor::Left, 0);
  DrawLegend(top - 2, canvas);
  // The page's name ends at the right margin and keeps clear of the scale bar's label, set
  // smaller where it would come nearer.
  if (!pageName.empty()) {
    const float room = width - PageMargin - (barLabel + TextWidth("100 mm", ListSize) + NameGap);
    canvas->Write({width - PageMargin, height - PageMargin}, pageName,
                  FittingSize(pageName, PageNameSize, room), Anchor::Right, 0);
  }
}
