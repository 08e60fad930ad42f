// SPDX-License-Identifier: GPL-2.0-or-later
// How wide a text is on the templates' pages: measured by the renderer that writes it (cairo
// on the desktop, the browser in the web build) with the font it picks at run time, so that
// the layout places labels and lists by the widths they are printed at.
#pragma once
#include <string>

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance of the text, mm, written with capitals `size` mm high in the sheets' face;
  // negative when it cannot be measured.
  virtual float Width(const std::string& text, float size) const = 0;
};

// The measure the layout uses from now on; null goes back to the estimate. A renderer that
// is linked installs its own when the program starts.
void UseTextMeasure(const TextMeasure* measure);

// The text's width by the measure in use, or where there is none (or it fails) by the
// estimate of TextWidthPerSize a character.
float TextWidth(const std::string& text, float size);

// Glyphs of a sans-serif face are on average about this wide per unit of capital height
// (digits and capitals run wider, spaces narrower): the estimate without a measure.
constexpr float TextWidthPerSize = 0.9f;
