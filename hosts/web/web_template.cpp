// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/web/web_template.h"

#include <emscripten.h>

#include <string>

#include "hosts/common/template_naming.h"
#include "shell/page_snapshot.h"
#include "templates/svg_canvas.h"
#include "templates/template.h"
#include "templates/text_measure.h"

namespace {

// clang-format off
EM_JS(void, WebOfferDownload, (const char* name, const char* text, const char* message), {
  VeldranPage.offerDownload(UTF8ToString(name), UTF8ToString(text), UTF8ToString(message));
});
// clang-format on

// clang-format off
EM_JS(void, WebTemplateMessage, (const char* text), { VeldranPage.showMessage(UTF8ToString(text)); });
// clang-format on

constexpr double MeasuredPixels = 100;  // the font size the browser measures at

// The advance in pixels of the text at `pixels` px of sans-serif by a 2D canvas of the
// browser; -1 where it has none.
// clang-format off
EM_JS(double, WebTextAdvance, (const char* text, double pixels), {
  if (!Module.veldranTextContext) {
    let canvas = null;
    if (typeof OffscreenCanvas !== 'undefined') canvas = new OffscreenCanvas(1, 1);
    else if (typeof document !== 'undefined') canvas = document.createElement('canvas');
    Module.veldranTextContext = canvas ? canvas.getContext('2d') : null;
  }
  const context = Module.veldranTextContext;
  if (!context) return -1;
  context.font = pixels + 'px sans-serif';
  return context.measureText(UTF8ToString(text)).width;
});
// clang-format on

// The browser's measure of the sheet's text: the advance of the sans-serif face it renders
// the SVG with, so that the layout places labels and lists by the widths it shows them at.
class BrowserMeasure : public TextMeasure {
 public:
  float Width(const std::string& text, float size) const override {
    const double advance = WebTextAdvance(text.c_str(), MeasuredPixels);
    if (advance < 0) return -1;
    return static_cast<float>(advance / MeasuredPixels * size * FontSizePerCapital);
  }
};

const BrowserMeasure Measure;

}  // namespace

void OfferWebTemplate(const PcDateTime& date) {
  UseTextMeasure(&Measure);
  Drawing drawing;
  std::string message;
  if (CurrentTemplate(&drawing, &message) != TemplateStatus::Made) {
    WebTemplateMessage(message.c_str());
    return;
  }
  const std::string name = PageTemplateName() + ".svg";
  // The PDF pages and the DXF file need cairo and dxflib, which the browser build has not.
  WebOfferDownload(name.c_str(), PlainSvgTemplate(drawing, TemplateDateText(date)).c_str(),
                   ("template: " + name + " (the browser makes the SVG only; PDF and DXF: the " +
                    "desktop program)")
                       .c_str());
}
