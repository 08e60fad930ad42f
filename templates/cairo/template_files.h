// SPDX-License-Identifier: GPL-2.0-or-later
// The three files of a template, made in memory: by cairo the PDF of full-size pages and the
// SVG of the whole drawing, by dxflib the DXF of the same sheet. The hosts write them to
// disc.
#pragma once
#include <string>

#include "templates/drawing.h"
#include "templates/sheet.h"

struct TemplateFiles {
  std::string pdf, svg, dxf;
};

// date is the one printed on the sheets, createdAt the PDF's creation date (ISO 8601,
// "2011-07-07T12:00:00"). False if cairo failed; nothing is then in *files.
bool RenderTemplateFiles(const Drawing& drawing, const std::string& date,
                         const std::string& createdAt, Paper paper, TemplateFiles* files);
