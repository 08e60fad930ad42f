// SPDX-License-Identifier: GPL-2.0-or-later
// cairo's measure of the sheets' text: the advance of the glyphs of the face the cairo
// renderer writes with, at its size, unhinted as in a PDF.
#pragma once
#include "templates/text_measure.h"

const TextMeasure& CairoTextMeasure();
