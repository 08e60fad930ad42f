// SPDX-License-Identifier: GPL-2.0-or-later
// The construction template of a page's design: which drawing each calculator makes.
#pragma once
#include <string>

#include "calculators/page_design.h"
#include "patterns/report.h"
#include "templates/drawing.h"

enum class TemplateStatus { Made, NotOnPage, NothingToBuild, NotFinite };

// The drawing of a design, from the results its page shows; pattern, when not null, is the
// design's pattern report for the PDF's last page. Anything but Made leaves in *message why
// no template was made. The rolled parts are developed for a sheet sheetMm thick.
TemplateStatus TemplateOf(const PageDesign& design, const PatternReport* pattern, float sheetMm,
                          Drawing* drawing, std::string* message);

// The whole drawing at full size as SVG text, made without a library (the browser build).
std::string PlainSvgTemplate(const Drawing& drawing, const std::string& date);
