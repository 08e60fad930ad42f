// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/template.h"

#include <cmath>

#include "calc/params.h"
#include "patterns/pattern_kinds.h"
#include "templates/drawings.h"
#include "templates/sheet.h"
#include "templates/svg_canvas.h"

const TemplateKind TemplateKinds[LastCalculator + 1] = {
    {nullptr, ""},
    {DishDrawing, "dish"},
    {W2imuDrawing, "W2IMU feed horn"},
    {nullptr, "mesh leakage"},
    {PyramidalHornDrawing, "pyramidal horn"},
    {ConicalHornDrawing, "conical horn"},
    {HelixDrawing, "helix"},
    {DisconeDrawing, "discone"},
    {CornerDrawing, "corner reflector"},
    {nullptr, "noise figure"},
    {nullptr, ""},
    {nullptr, "offset dish"},
};

bool UsableLengths(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v) || !(v > 0)) return false;
  }
  return true;
}

TemplateStatus CurrentTemplate(Drawing* drawing, std::string* message, float sheetMm) {
  if (!IsCalculator(CurrentCalc)) {
    *message = "no template: not on a calculator page";
    return TemplateStatus::NotOnPage;
  }
  const TemplateKind& kind = TemplateKinds[CurrentCalc];
  if (kind.build == nullptr) {
    *message = std::string("no template: the ") + kind.name + " page has no part to build";
    return TemplateStatus::NothingToBuild;
  }
  *drawing = Drawing{};
  drawing->sheetMm = sheetMm;
  if (!kind.build(drawing)) {
    *drawing = Drawing{};
    *message =
        std::string("no template: the ") + kind.name + " page's results are not usable lengths";
    return TemplateStatus::NotFinite;
  }
  PatternReport pattern;
  std::string unused;
  const PatternKind& patternKind = PatternKinds[CurrentCalc];
  if (patternKind.build != nullptr && !patternKind.simulated &&
      CurrentPattern(&pattern, &unused) == PatternStatus::Made)
    drawing->pattern = std::move(pattern);
  return TemplateStatus::Made;
}

std::string PlainSvgTemplate(const Drawing& drawing, const std::string& date) {
  SvgCanvas canvas;
  RenderWholeSheet(drawing, date, &canvas);
  return canvas.Text();
}
