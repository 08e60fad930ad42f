// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/template.h"

#include <cmath>
#include <optional>
#include <variant>

#include "calculators/calculator.h"
#include "templates/drawings.h"
#include "templates/sheet.h"
#include "templates/svg_canvas.h"

namespace {

// Fills *drawing: true when made, false when a result is not a usable length, nothing for a
// page without a part to build.
struct Draw {
  Drawing* drawing;
  std::optional<bool> operator()(const DishResults& r) const { return DishDrawing(r, drawing); }
  std::optional<bool> operator()(const W2imuResults& r) const { return W2imuDrawing(r, drawing); }
  // An empty optional means there is nothing to draw, which TemplateOf reports apart from false, a
  // drawing that failed.
  std::optional<bool> operator()(const MeshResults&) const { return std::nullopt; }
  std::optional<bool> operator()(const PyramidalHornResults& r) const {
    return PyramidalHornDrawing(r, drawing);
  }
  std::optional<bool> operator()(const ConicalHornResults& r) const {
    return ConicalHornDrawing(r, drawing);
  }
  std::optional<bool> operator()(const HelicalResults& r) const { return HelixDrawing(r, drawing); }
  std::optional<bool> operator()(const DisconeResults& r) const {
    return DisconeDrawing(r, drawing);
  }
  std::optional<bool> operator()(const CornerResults& r) const { return CornerDrawing(r, drawing); }
  std::optional<bool> operator()(const NoiseFigureResults&) const { return std::nullopt; }
  std::optional<bool> operator()(const OffsetDishResults& r) const {
    return OffsetDishDrawing(r, drawing);
  }
};

}  // namespace

// One bad value fails the whole list: zero, a negative, NaN or infinity. An empty list passes.
bool UsableLengths(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v) || !(v > 0)) return false;
  }
  return true;
}

TemplateStatus TemplateOf(const PageDesign& design, const PatternReport* pattern, float sheetMm,
                          Drawing* drawing, std::string* message) {
  const std::string page = std::string("the ") + CalculatorOf(design).names.kind + " page";
  *drawing = Drawing{};
  // Set after the reset, which would wipe it, and before the visit, since a drawing function such
  // as W2imuDrawing reads the thickness from the drawing.
  drawing->sheetMm = sheetMm;
  // The alternative held in design.results picks the overload, so a results type added to the
  // variant needs one in Draw before this compiles.
  const std::optional<bool> made = std::visit(Draw{drawing}, design.results);
  if (!made) {
    *drawing = Drawing{};
    *message = "no template: " + page + " has no part to build";
    return TemplateStatus::NothingToBuild;
  }
  if (!*made) {
    *drawing = Drawing{};
    *message = "no template: " + page + "'s results are not usable lengths";
    return TemplateStatus::NotFinite;
  }
  // Copied only once the drawing is made, so a failed one carries no pattern; *message is left
  // untouched on this path.
  if (pattern != nullptr) drawing->pattern = *pattern;
  return TemplateStatus::Made;
}

std::string PlainSvgTemplate(const Drawing& drawing, const std::string& date) {
  SvgCanvas canvas;
  RenderWholeSheet(drawing, date, &canvas);
  // Text() refers to a string inside the local canvas; returning by value copies it out before the
  // canvas is destroyed.
  return canvas.Text();
}
