// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/text_measure.h"

namespace {

// Borrowed, not owned: the measure must outlive its use by TextWidth.
const TextMeasure* Current = nullptr;

}  // namespace

void UseTextMeasure(const TextMeasure* measure) { Current = measure; }

float TextWidth(const std::string& text, float size) {
  if (Current != nullptr) {
    const float measured = Current->Width(text, size);
    if (measured >= 0) return measured;
  }
  // Ten bytes of text at size 2 give 0.9 * 2 * 10 = 18 mm.
  return TextWidthPerSize * size * static_cast<float>(text.size());
}
