// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/cairo/template_files.h"

#include "templates/cairo/cairo_canvas.h"
#include "templates/cairo/cairo_text_measure.h"
#include "templates/dxf/dxf_file.h"

namespace {

// A program that writes the templates with cairo lays them out by cairo's measure of their
// text from its start, whatever it draws first.
[[maybe_unused]] const bool MeasuredByCairo = (UseTextMeasure(&CairoTextMeasure()), true);

}  // namespace

bool RenderTemplateFiles(const Drawing& drawing, const std::string& date,
                         const std::string& createdAt, Paper paper, TemplateFiles* files) {
  CairoCanvas pdf(CairoCanvas::Kind::Pdf, createdAt), svg(CairoCanvas::Kind::Svg);
  RenderPages(drawing, date, paper, &pdf);
  RenderWholeSheet(drawing, date, &svg);
  if (!pdf.Finish() || !svg.Finish()) return false;
  files->pdf = pdf.Bytes();
  files->svg = svg.Bytes();
  files->dxf = DxfTemplate(drawing, date);
  return true;
}
