// SPDX-License-Identifier: GPL-2.0-or-later
// The foot of every page and sheet: the scale bar with its length, the printing note, the
// legend of the lines and the page's name.
#pragma once
#include <string>

#include "templates/canvas.h"

constexpr float ScaleBarLength = 100;
constexpr float ScaleBarHeight = 5;
constexpr float FooterHeight = 14;
extern const char* const ScaleNote;  // "print at 100 % / actual size"

// At the foot of a page or sheet `width` x `height` mm; no name when `pageName` is empty.
void DrawFooter(float width, float height, const std::string& pageName, Canvas* canvas);
