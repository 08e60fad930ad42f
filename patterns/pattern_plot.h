// SPDX-License-Identifier: GPL-2.0-or-later
// The plots of a report as the pattern screen and the template's pattern page both draw
// them: the planes in dB below the peak, from 0 down to the plot's floor, over the angles of
// PlotAngles (pattern_text.h).
#pragma once
#include <vector>

#include "patterns/pattern_text.h"
#include "patterns/report.h"

// The pattern plot spans 0 to -PlotDbRange dB, with a grid line every PlotDbStep.
constexpr double PlotDbRange = 40, PlotDbStep = 10;

struct PlotPoint {
  double x, y;
};
// A curve as runs of points, each drawn as one line. Points that lie below the floor are
// held to it by the drawing's axes; a stretch that stays below it is left out rather than
// drawn along the plot's bottom edge, so a run ends at the floor and the next starts there.
using PlotRuns = std::vector<std::vector<PlotPoint>>;

// The curve y - offset over x up to xTo (x rising), against the floor.
PlotRuns CurveRuns(const std::vector<float>& x, const std::vector<float>& y, double offset,
                   double xTo, double floor);
// A plane of the report on its pattern plot.
PlotRuns PlaneRuns(const PatternReport& report, const PatternPlane& plane, const AngleAxis& axis);
