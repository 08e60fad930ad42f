// SPDX-License-Identifier: GPL-2.0-or-later
// A part's cut lines joined into the shapes a cutter follows: each closed outline one chain
// of straight and curved runs, as a kerf offset wants it.
#pragma once
#include <vector>

#include "templates/drawing.h"

// A chain of points; bulges[i] is the curve from points[i] to the next (around to the first
// when closed): 0 straight, else tan(sweep / 4), positive bending to the left of the way it
// runs with y upwards (anticlockwise), as in a DXF polyline. In the part's coordinates (y down).
struct Contour {
  std::vector<Point> points;
  std::vector<double> bulges;
  bool closed = false;
};

// The cut lines, lines, arcs and polygons, joined end to end where their ends meet within
// JoinTolerance; a chain whose last end meets its first is closed.
constexpr float JoinTolerance = 0.01f;  // mm
std::vector<Contour> CutContours(const Part& part);
