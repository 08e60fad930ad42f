// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/pattern_page.h"

#include <algorithm>
#include <cmath>

#include "patterns/pattern_plot.h"
#include "patterns/pattern_text.h"
#include "templates/page_plan.h"
#include "templates/sheet_lists.h"

namespace {

constexpr float TextSize = 3, LabelSize = 2.5f;
constexpr float LinePitch = 4.5f;
constexpr float PlotLeft = PageMargin + 12;  // room for the dB labels
constexpr float PatternTop = 30, PatternHeight = 100, EfficiencyHeight = 60;

const Pen Frame{0.3f, 0, 0}, Grid{0.1f, 0, 0.6f};
// The planes told apart by dashes, which survive a grey printer.
const Pen PlanePens[] = {{0.4f, 0, 0}, {0.4f, 1.5f, 0}, {0.4f, 0.5f, 0.4f}};
const Pen EfficiencyPen{0.4f, 0, 0}, MarkPen{0.3f, 1, 0};

// Maps values to the page. yTop and yBottom are the values at the box's top and bottom, so either
// may be the larger; neither pair of ends may be equal, as their differences divide.
struct Axes {
  Box box;
  double xFrom, xTo, yTop, yBottom;
  Point At(double x, double y) const {
    // Only y is held to the box, so a curve below the range runs along the bottom edge. x is not
    // held, and callers clip or test it. On the efficiency plot, 60 high from 1 down to 0, the
    // value 0.25 lies 45 mm below the top.
    const double cy = std::clamp(y, std::min(yTop, yBottom), std::max(yTop, yBottom));
    return {static_cast<float>(box.left + (x - xFrom) / (xTo - xFrom) * box.Width()),
            static_cast<float>(box.top + (cy - yTop) / (yBottom - yTop) * box.Height())};
  }
};

void FrameAndGrid(const Axes& a, double xStep, int xDecimals, double yStep,
                  const std::string& yUnit, double yScale, Canvas* canvas) {
  // Starts at the first multiple of the step inside the range. The small allowances keep a line
  // that falls on either end from being lost to rounding: from 0.25 to 1 in steps of 0.25 gives
  // four lines.
  for (double x = std::ceil(a.xFrom / xStep - 1e-9) * xStep; x <= a.xTo + 1e-9; x += xStep) {
    const Point p = a.At(x, a.yBottom);
    canvas->Polyline({a.At(x, a.yTop), p}, false, Grid);
    canvas->Write({p.x, p.y + 4}, FixedText(x, xDecimals), LabelSize, Anchor::Centre, 0);
  }
  const double low = std::min(a.yTop, a.yBottom), high = std::max(a.yTop, a.yBottom);
  // Unlike x, this counts from the lower end itself, so that end should be a multiple of the step
  // for round labels. yScale changes only the text: 0.25 with a scale of 100 reads as 25.
  for (double y = low; y <= high + 1e-9; y += yStep) {
    const Point p = a.At(a.xFrom, y);
    canvas->Polyline({p, a.At(a.xTo, y)}, false, Grid);
    canvas->Write({p.x - 1.5f, p.y + LabelSize / 2}, FixedText(y * yScale, 0) + yUnit, LabelSize,
                  Anchor::Right, 0);
  }
  const Box& b = a.box;
  // Drawn after the grid, so that the frame lies over the ends of its lines.
  canvas->Polyline({{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}},
                   true, Frame);
}

// Each run is a line of its own, so the gaps between runs stay open; a single point makes no line
// and is passed over.
void StrokeRuns(const Axes& a, const PlotRuns& runs, const Pen& pen, Canvas* canvas) {
  for (const std::vector<PlotPoint>& run : runs) {
    if (run.size() < 2) continue;
    std::vector<Point> points;
    for (const PlotPoint& p : run) points.push_back(a.At(p.x, p.y));
    canvas->Polyline(points, false, pen);
  }
}

// `at` is the start of the text's base line; the sample is raised 1 mm to run level with the
// letters.
void KeyItem(Point at, const std::string& text, const Pen& pen, Canvas* canvas) {
  canvas->Polyline({{at.x, at.y - 1}, {at.x + 10, at.y - 1}}, false, pen);
  canvas->Write({at.x + 12, at.y}, text, LabelSize, Anchor::Left, 0);
}

}  // namespace

void DrawPatternPage(const PatternReport& report, const std::string& title, PaperSize paper,
                     Canvas* canvas) {
  const float w = paper.width;
  // On A4 this is 140, which leaves the plots 118 mm wide, from 22.
  const float right = w - PageMargin - 60;  // the figures stand right of the plots
  canvas->Write({PageMargin, PageMargin + TitleSize}, title,
                TitleSizeFor(title, w - 2 * PageMargin), Anchor::Left, 0);
  canvas->Write({PageMargin, PageMargin + TitleSize + 6},
                report.title + ": radiation pattern (" + report.method + ")", TextSize,
                Anchor::Left, 0);

  // The same angle axis serves the grid and the curves, so the two cannot drift apart.
  const AngleAxis angles = PlotAngles(report);
  // 0 dB is at the top and -PlotDbRange at the bottom.
  const Axes pattern{{PlotLeft, PatternTop, right, PatternTop + PatternHeight},
                     angles.from,
                     angles.to,
                     0,
                     -PlotDbRange};
  FrameAndGrid(pattern, angles.step, angles.decimals, PlotDbStep, " dB", 1, canvas);
  // A range that begins below zero is captioned as elevation, any other as the angle off the axis.
  canvas->Write({(pattern.box.left + pattern.box.right) / 2, pattern.box.bottom + 9},
                angles.from < 0 ? "degrees of elevation" : "degrees off the axis", LabelSize,
                Anchor::Centre, 0);
  float keyX = pattern.box.left;
  for (size_t i = 0; i < report.planes.size(); ++i) {
    const PatternPlane& plane = report.planes[i];
    // Planes past the last pen share it, rather than reading beyond the array.
    const Pen& pen = PlanePens[std::min(i, std::size(PlanePens) - 1)];
    canvas->Clip(pattern.box);
    StrokeRuns(pattern, PlaneRuns(report, plane, angles), pen, canvas);
    // The clip has to end before the key is written, as the key stands 3 mm above the box.
    canvas->Unclip();
    KeyItem({keyX, pattern.box.top - 3}, PlaneTitle(plane.name), pen, canvas);
    // Key items are spaced evenly whatever their text: on A4 the first three begin at 22, 62 and
    // 102.
    keyX += 40;
  }

  if (report.feed) {
    const FeedBlock& feed = *report.feed;
    // The 25 mm hold the upper plot's scale and caption and this plot's key: the box runs from 155
    // to 215.
    const float top = pattern.box.bottom + 25;
    const Axes efficiency{{PlotLeft, top, right, top + EfficiencyHeight}, 0.25, 1.0, 1, 0};
    FrameAndGrid(efficiency, 0.25, 2, 0.25, " %", 100, canvas);
    // The two lists are filled row by row, so that equal indices belong to the same F/D.
    std::vector<float> fd, total;
    for (const FeedEfficiencyRow& row : feed.efficiency) {
      fd.push_back(row.fOverD);
      total.push_back(row.total);
    }
    // The sweep can run on past 1.00, where the plot ends.
    canvas->Clip(efficiency.box);
    StrokeRuns(efficiency, CurveRuns(fd, total, 0, efficiency.xTo, efficiency.yBottom),
               EfficiencyPen, canvas);
    canvas->Unclip();
    // The mark is drawn outside the clip and x is not held to the box, so an F/D off the axis has
    // to be left out here.
    if (feed.dishPage.fOverD >= 0.25f && feed.dishPage.fOverD <= 1.0f) {
      canvas->Polyline(
          {efficiency.At(feed.dishPage.fOverD, 1), efficiency.At(feed.dishPage.fOverD, 0)}, false,
          MarkPen);
    }
    KeyItem({efficiency.box.left, top - 3}, "dish efficiency with this feed", EfficiencyPen,
            canvas);
    KeyItem({efficiency.box.left + 70, top - 3}, "the dish page's F/D", MarkPen, canvas);
    canvas->Write({(efficiency.box.left + efficiency.box.right) / 2, efficiency.box.bottom + 9},
                  "F/D of the dish", LabelSize, Anchor::Centre, 0);
  }

  // The figures start level with the plot's top. On A4 the labels begin at 148 and the values end
  // at 200.
  float y = PatternTop;
  for (const FigureLine& line : FigureLines(report)) {
    canvas->Write({right + 8, y}, line.label, TextSize, Anchor::Left, 0);
    // A line without a value prints its label alone, but still takes its row.
    if (!line.value.empty())
      canvas->Write({w - PageMargin, y}, line.value, TextSize, Anchor::Right, 0);
    y += LinePitch;
  }
}
