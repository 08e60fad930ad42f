// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/cairo/cairo_text_measure.h"

#include <cairo.h>

#include "templates/svg_canvas.h"

namespace {

// Text is measured at this many units a millimetre, so that no rounding of a tiny font
// size creeps in; the result is scaled back.
constexpr double UnitsPerMm = 100;

// Measures text on a one-pixel image surface that is never drawn on; only its context's font
// settings matter.
class CairoMeasure : public TextMeasure {
 public:
  CairoMeasure() {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr_ = cairo_create(surface_);
    cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics would round each advance to whole units, so the sum would drift from the
    // unhinted text of a PDF.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
  }
  ~CairoMeasure() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // A copy would hold the same pointers and destroy them a second time.
  CairoMeasure(const CairoMeasure&) = delete;
  CairoMeasure& operator=(const CairoMeasure&) = delete;

  float Width(const std::string& text, float size) const override {
    // A negative width tells the caller that cairo failed, since an empty text gives 0.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return -1;
    cairo_set_font_size(cr_, size * FontSizePerCapital * UnitsPerMm);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // An advance of 1250 units comes back as 12.5 mm.
    return static_cast<float>(extents.x_advance / UnitsPerMm);
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace

const TextMeasure& CairoTextMeasure() {
  // Built on the first call and shared by all callers, so Width sets the font size each time.
  static const CairoMeasure measure;
  return measure;
}
