// SPDX-License-Identifier: GPL-2.0-or-later
// What the templates are made for: the paper of their PDF pages and the sheet the parts are
// cut from.
#pragma once

enum class Paper { A4, Letter };

struct PaperSize {
  float width = 0, height = 0;  // mm, portrait
};
PaperSize PaperMm(Paper paper);

struct TemplateOptions {
  Paper paper = Paper::A4;
  // The thickness of the sheet metal, mm: rolled and bent parts are developed at its middle,
  // so that their insides have the page's sizes.
  float sheetMm = 0;
};
