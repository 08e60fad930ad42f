// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern plot's curves, which the screen and the template's pattern page both draw: a
// stretch below the floor is left out, the points where the curve crosses it are kept.
#include <gtest/gtest.h>

#include <vector>

#include "patterns/pattern_plot.h"

namespace {

// The x of each run, run by run.
std::vector<std::vector<double>> RunsX(const PlotRuns& runs) {
  std::vector<std::vector<double>> xs;
  for (const auto& run : runs) {
    xs.emplace_back();
    for (const PlotPoint& p : run) xs.back().push_back(p.x);
  }
  return xs;
}

TEST(PlotCurve, LeavesOutWhatStaysBelowTheFloor) {
  const std::vector<float> x = {0, 1, 2, 3, 4, 5, 6};
  const struct {
    const char* what;
    std::vector<float> y;
    std::vector<std::vector<double>> runs;
  } cases[] = {
      {"above throughout", {0, -5, -10, -20, -30, -35, -39}, {{0, 1, 2, 3, 4, 5, 6}}},
      // 2 and 4 cross the floor and end their runs there; 3 lies below between them.
      {"a dip below", {0, -20, -45, -60, -50, -20, -10}, {{0, 1, 2}, {4, 5, 6}}},
      // A single point below, between two above, is held to the floor, not left out.
      {"a null", {0, -20, -41, -20, -30, -35, -39}, {{0, 1, 2, 3, 4, 5, 6}}},
      {"ends below", {0, -20, -45, -60, -70, -80, -80}, {{0, 1, 2}, {}}},
      {"starts below", {-50, -60, -45, -20, -10, -5, 0}, {{2, 3, 4, 5, 6}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunsX(CurveRuns(x, c.y, 0, 6, -40)), c.runs);
  }
}

TEST(PlotCurve, IsRelativeToTheOffsetAndEndsAtTheAxis) {
  const std::vector<float> x = {0, 10, 20, 30};
  const std::vector<float> y = {20, 15, 10, 5};  // dBi, the peak 20
  const PlotRuns runs = CurveRuns(x, y, 20, 20, -40);
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 3u);  // 30 lies beyond the axis's end
  EXPECT_EQ(runs[0][0].y, 0);
  EXPECT_EQ(runs[0][2].y, -10);
}

}  // namespace
