// SPDX-License-Identifier: GPL-2.0-or-later
// The whole drawing as a DXF file for laser and CNC cutting, made by dxflib in memory: every
// part at full size in millimetres, where the SVG sheet has it (y turned upwards, from the
// sheet's foot). Each part's outline is one closed polyline on CUT, arcs as bulges, so that a
// cutter can offset it for the kerf; fold lines on FOLD, the marks to score on MARK, every
// dimension (lines, extension lines, ticks and label) on DIM, the other texts on TEXT, and
// the lines of parts that are not cut from the sheet (a rod, a wire) on REFERENCE.
#pragma once
#include <string>

#include "templates/drawing.h"

enum class DxfLayer { Cut, Fold, Mark, Dim, Text, Reference };
constexpr int DxfLayerCount = 6;
extern const char* const DxfLayers[DxfLayerCount];  // "CUT", "FOLD", "MARK", "DIM", "TEXT", ...

std::string DxfTemplate(const Drawing& drawing, const std::string& date);
