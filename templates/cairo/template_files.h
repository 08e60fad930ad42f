// SPDX-License-Identifier: GPL-2.0-or-later
// The two files of a template, made by cairo in memory: the PDF of full-size pages and the
// SVG of the whole drawing. The hosts write them to disc.
#pragma once
#include <string>

#include "templates/drawing.h"
#include "templates/sheet.h"

struct TemplateFiles {
  std::string pdf, svg;
};

// False if cairo failed; nothing is then in *files.
bool RenderTemplateFiles(const Drawing& drawing, const std::string& date, Paper paper,
                         TemplateFiles* files);
