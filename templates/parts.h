// SPDX-License-Identifier: GPL-2.0-or-later
// The kinds of part the drawings are made of, built in their own coordinates.
#pragma once
#include <string>

#include "templates/drawing.h"

// The width of the soldering or gluing tabs of a part whose largest size is `size` mm: 10 mm,
// less on small parts, never under 3 mm.
float TabWidth(float size);

// A cross of two thin lines.
void AddCentreMark(Part* part, Point at, float arm);
// Labels that clear the part's cut and fold lines: add them after the outline. The text is
// centred at `at`, made smaller down to SmallestLabel where it would cross a line, and
// where even that does not clear them it goes into a strip below the part at `size`;
// `slide` is how far it may move sideways on a tiled part.
constexpr float SmallestLabel = 1.5f;
void AddLabel(Part* part, Point at, const std::string& text, float size = 3.5f, float slide = 0);
// A dimension whose label clears the outline: at its offset, on the other side, or further
// out; failing all, its label goes into the strip below the part.
void AddDimension(Part* part, const Dimension& dim);

// Developing a part rolled from sheet `sheetMm` thick at the middle of the sheet, so that
// its inside has the design's size: a cylinder of inside diameter d is pi (d + t) round; a
// sector of a cone whose wall makes the angle with sine `sine` to the axis reaches from the
// apex further by t / (2 sin cos) for every radius, the mid-surface lying t / (2 cos) further
// out at each plane.
float MidCircumference(float insideDiameter, float sheetMm);
float MidSectorRadius(float insideRadius, float sine, float sheetMm);
// The line for the notes that says what the rolled parts are developed for (the thickness
// itself is listed with the dimensions).
std::string SheetNote(float sheetMm);

// The flat annular sector that rolls into a cone: centre (the apex) at (0, 0), the sector
// symmetric about the downward direction, with a tab beyond one straight edge, which becomes
// a fold line. The arc lengths are degrees/360 x 2 pi x radius.
void AddSector(Part* part, float outer, float inner, float degrees, float tab);
// A label half way out on the sector, a quarter of its angle round from the bisector: clear
// of a dimension along the bisector.
void AddSectorLabel(Part* part, float outer, float inner, float degrees, const std::string& text,
                    float size);
// A rectangle to wrap round a cylinder: circumference wide, length high, with a tab beyond
// the right-hand edge (a fold line). Top-left corner at (0, 0).
void AddWrap(Part* part, float circumference, float length, float tab);
// The phase centre's place across a part, on the line from `left` to `right` (level, left
// to the left), where the part's edges are: a short mark in from each end and the words
// "phase centre" beside the left one, or where they do not fit between the part's lines,
// outside it, beginning at x = `outside` on the mark's level.
constexpr const char* PhaseCentreMarkText = "phase centre";
void AddPhaseCentreTicks(Part* part, Point left, Point right, float outside, float size);
// A disc of the diameter, centre at (0, 0), with its centre mark.
void AddDisc(Part* part, float diameter);
// A trapezoid with the short side `top` at y = 0 and the long side `bottom` at y = height,
// both centred on x = 0; with tabs beyond both slanted edges when tab > 0.
void AddTrapezoid(Part* part, float top, float bottom, float height, float tab);
