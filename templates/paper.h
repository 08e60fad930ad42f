// SPDX-License-Identifier: GPL-2.0-or-later
// The paper the templates' PDF pages are made for.
#pragma once

enum class Paper { A4, Letter };

struct PaperSize {
  float width = 0, height = 0;  // mm, portrait
};
PaperSize PaperMm(Paper paper);
