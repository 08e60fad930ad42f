// SPDX-License-Identifier: GPL-2.0-or-later
// The template's last PDF page for an antenna with a pattern: the planes in dB against
// angle, the figures, and for a feed its dish efficiency against F/D, as vector graphics
// from the same numbers as the pattern screen and file. The page's foot is the sheet's.
#pragma once
#include <string>

#include "patterns/report.h"
#include "templates/canvas.h"
#include "templates/paper.h"

// Draws on the page begun, above the foot.
void DrawPatternPage(const PatternReport& report, const std::string& title, PaperSize paper,
                     Canvas* canvas);
