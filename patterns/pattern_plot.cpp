// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_plot.h"

namespace {

// Angles are stored as Singles, the axis's end is worked out in double.
constexpr double EndTolerance = 1e-9;

}  // namespace

PlotRuns CurveRuns(const std::vector<float>& x, const std::vector<float>& y, double offset,
                   double xTo, double floor) {
  // Starts with one empty run so that back() is valid; the last run may stay empty.
  PlotRuns runs(1);
  auto below = [&](size_t i) { return y[i] - offset < floor; };
  for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] > xTo + EndTolerance) break;
    const bool belowBefore = i > 0 && below(i - 1);
    const bool belowAfter = i + 1 < y.size() && below(i + 1);
    // Drops a point when its neighbours are below the floor too. With a floor of -40, the values
    // -38, -45, -50, -44, -30 lose -50 and give two runs, each still crossing the floor.
    if (below(i) && (i == 0 || belowBefore) && (i + 1 == y.size() || belowAfter)) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    runs.back().push_back({x[i], y[i] - offset});
  }
  return runs;
}

// Taking off the report's gain puts the peak at 0 dB.
PlotRuns PlaneRuns(const PatternReport& report, const PatternPlane& plane, const AngleAxis& axis) {
  return CurveRuns(plane.thetaDeg, plane.gainDbi, report.gainDbi, axis.to, -PlotDbRange);
}
