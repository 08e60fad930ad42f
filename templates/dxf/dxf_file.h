// SPDX-License-Identifier: GPL-2.0-or-later
// The whole drawing as a DXF file for laser and CNC cutting, made by dxflib in memory: every
// part at full size in millimetres, where the SVG sheet has it (y turned upwards, from the
// sheet's foot), its cut lines, fold lines, marks (dimension lines with them) and texts on
// the layers CUT, FOLD, MARK and TEXT, arcs as arcs.
#pragma once
#include <string>

#include "templates/drawing.h"

extern const char* const DxfLayers[4];  // "CUT", "FOLD", "MARK", "TEXT"

std::string DxfTemplate(const Drawing& drawing, const std::string& date);
