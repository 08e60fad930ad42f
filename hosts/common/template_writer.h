// SPDX-License-Identifier: GPL-2.0-or-later
// The construction template of the calculator page in use, written as NAME.pdf and NAME.svg.
#pragma once
#include <string>

#include "hosts/common/write_result.h"
#include "pc/host.h"
#include "templates/paper.h"

struct TemplateWrite : WriteResult {
  std::string pdfPath, svgPath;  // when written
  std::string necPath;           // when written, for a wire antenna: its NEC-2 model
};

// Into directory as base.pdf and base.svg, replacing files of those names.
TemplateWrite WriteTemplateAs(const std::string& directory, const std::string& base, Paper paper,
                              const PcDateTime& date);
// Into directory as veldran_template_NNN.pdf and .svg, the first number with neither file;
// a wire antenna's NEC-2 deck goes with them as veldran_template_NNN.nec (a number is taken
// only with all three free).
TemplateWrite WriteNumberedTemplate(const std::string& directory, Paper paper,
                                    const PcDateTime& date);

// "a4" or "letter".
bool ParsePaper(const std::string& text, Paper* paper);
