// SPDX-License-Identifier: GPL-2.0-or-later
// The construction template of the calculator page in use: which drawing each calculator
// makes, and the drawing of the design on the page.
#pragma once
#include <string>

#include "calculators/calculator.h"
#include "templates/drawing.h"

struct TemplateKind {
  bool (*build)(Drawing*);  // null: the calculator has no part to build
  const char* name;         // for messages: "conical horn"
};
// Indexed by the calculator's number, FirstCalculator..LastCalculator.
extern const TemplateKind TemplateKinds[LastCalculator + 1];

enum class TemplateStatus { Made, NotOnPage, NothingToBuild, NotFinite };

// The drawing of the design on the page in use, from the results the page shows. Anything
// but Made leaves in *message why no template was made.
// The rolled parts are developed for a sheet sheetMm thick.
TemplateStatus CurrentTemplate(Drawing* drawing, std::string* message, float sheetMm = 0);

// The whole drawing at full size as SVG text, made without a library (the browser build).
std::string PlainSvgTemplate(const Drawing& drawing, const std::string& date);
