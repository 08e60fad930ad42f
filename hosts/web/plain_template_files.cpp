// SPDX-License-Identifier: GPL-2.0-or-later
// The WebAssembly build has no cairo, so the hosts' shared template writer has no PDF to
// write there: it reports the template as not rendered. The page offers the SVG of the
// templates' own renderer instead (web_template).
#include "templates/cairo/template_files.h"

bool RenderTemplateFiles(const Drawing& drawing, const std::string& date,
                         const std::string& createdAt, Paper paper, TemplateFiles* files) {
  (void)drawing;
  (void)date;
  (void)createdAt;
  (void)paper;
  (void)files;
  return false;
}
