// SPDX-License-Identifier: GPL-2.0-or-later
// The construction template of the calculator page in use, written as NAME.pdf, NAME.svg and
// NAME.dxf: the three together or none of them.
#pragma once
#include <string>

#include "hosts/common/write_result.h"
#include "pc/host.h"
#include "templates/paper.h"

struct TemplateWrite : WriteResult {
  std::string pdfPath, svgPath, dxfPath;  // when written
  std::string necPath;                    // when written, for a wire antenna: its NEC-2 model
};

// Into directory as base.pdf, base.svg and base.dxf, replacing files of those names; a base
// that starts with a dot (hidden files) is refused.
TemplateWrite WriteTemplateAs(const std::string& directory, const std::string& base,
                              const TemplateOptions& options, const PcDateTime& date);
// Into directory as veldran_template_NNN.pdf, .svg and .dxf, the first number with none of
// them; a wire antenna's NEC-2 deck goes with them as veldran_template_NNN.nec (a number is
// taken only with all of them free).
TemplateWrite WriteNumberedTemplate(const std::string& directory, const TemplateOptions& options,
                                    const PcDateTime& date);

// "a4" or "letter".
bool ParsePaper(const std::string& text, Paper* paper);
// A thickness in mm from 0 up to MostSheetMm: "0.5".
constexpr float MostSheetMm = 10;
bool ParseSheetThickness(const std::string& text, float* mm);
