// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/colours.h"
#include "patterns/pattern_plot.h"
#include "patterns/pattern_text.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {

// Draws a pattern report as a full screen, with the decibel plot on the left, a smaller plot under
// it and a box of figures on the right, then waits for a key that leaves it. Each plot sets up a
// Plot with its pixel edges and value ranges, draws grid, labels and frame, and puts the curves
// over them. Texts take their colour from the shared TextColour, which has to be set before
// writing. The efficiency and standing-wave plots use the same place, so a report can usefully
// carry only one of them.
constexpr int CellWidth = 8, CellHeight = 16;

// A plot's place on the screen in pixels and the ranges it shows.
struct Plot {
  int left, right, top, bottom;   // pixels of the axes' ends
  double xFrom, xTo, yFrom, yTo;  // yFrom at the top
  // Unlike Y this does not clip, so callers keep x within the range; xFrom and xTo must differ.
  int X(double x) const {
    return left + static_cast<int>(std::lround((x - xFrom) / (xTo - xFrom) * (right - left)));
  }
  int Y(double y) const {
    // Clipping makes a level under the range run along the bottom edge. clamp needs its bounds in
    // order, and yFrom is the larger one in these plots, hence min and max. On the pattern plot
    // -10 dB lands at 72 + 0.25 * 256 = 136, the middle of row 8.
    const double clipped = std::clamp(y, std::min(yFrom, yTo), std::max(yFrom, yTo));
    return top + static_cast<int>(std::lround((clipped - yFrom) / (yTo - yFrom) * (bottom - top)));
  }
};

// Texts stand on cell rows; a grid line is drawn through the middle of its label's row.
int RowOf(int y) { return y / CellHeight; }

// The pattern plot: 0 to -40 dB (relative to the peak) in rows 4..20, the angles over
// columns 5..50.
constexpr int PatternLeft = 5 * CellWidth, PatternRight = 50 * CellWidth;
constexpr int PatternTop = 4 * CellHeight + 8, PatternBottom = 20 * CellHeight + 8;

// The efficiency plot: 100 % to 0 in rows 23..27, F/D from 0.25 to the sweep's end (1.00 at
// least), the grid at whole steps of 0.25, or of 0.5 when the sweep runs on past 1.75; row 29
// keeps the clock.
constexpr int EfficiencyTop = 23 * CellHeight + 8, EfficiencyBottom = 27 * CellHeight + 8;
constexpr double FdFrom = 0.25, FdLeastTo = 1.00, FdGridStep = 0.25, FdWideGridStep = 0.5,
                 FdWideFrom = 1.75;
// The widest sweep whose multiples of the design frequency are all labelled.
constexpr double MostLabelledMultiples = 4;

// The figures' box; its cleared margin takes the column before it, where the plots' texts end.
constexpr BoxPlace FiguresBox = {53, 5, 79, 28};
constexpr uint8_t FiguresColumn = 54;
constexpr int PlotTextEnd = FiguresBox.left - 1;

constexpr uint8_t PlaneColours[] = {LightCyan, Yellow, LightGreen};
constexpr uint8_t GridColour = Grey, AxisColour = White, EfficiencyColour = LightGreen,
                  MarkColour = LightRed;

// A text centred under x, moved in where it would run into the figures' box.
void Label(int x, int row, const std::string& text, uint8_t colour = White) {
  TextColour = colour;
  const int size = static_cast<int>(text.size());
  // Five characters centred at x = 400 would start at column 48; the limit of 52 - 5 = 47 moves
  // them in. The inner max keeps the upper bound from going below 0 for a text longer than the
  // space.
  const int col = std::clamp(x / CellWidth - size / 2, 0, std::max(0, PlotTextEnd - size));
  WriteText(static_cast<uint8_t>(col), static_cast<uint8_t>(row), text);
}

void Frame(const Plot& plot) {
  DrawSegment(plot.left, plot.top, plot.left, plot.bottom, AxisColour);
  DrawSegment(plot.left, plot.bottom, plot.right, plot.bottom, AxisColour);
  DrawSegment(plot.right, plot.top, plot.right, plot.bottom, AxisColour);
  DrawSegment(plot.left, plot.top, plot.right, plot.top, AxisColour);
}

void Curve(const Plot& plot, const std::vector<float>& x, const std::vector<float>& y,
           double yOffset, uint8_t colour) {
  // Each step joins a point to the one before it, so fewer than two points draw nothing, and lists
  // of unequal length end with the shorter.
  for (size_t i = 1; i < x.size() && i < y.size(); ++i) {
    // The x values rise, so the first one past the range ends the curve. It stops at the last
    // point inside, not at the frame.
    if (x[i] > plot.xTo) break;
    DrawSegment(plot.X(x[i - 1]), plot.Y(y[i - 1] - yOffset), plot.X(x[i]), plot.Y(y[i] - yOffset),
                colour);
  }
}

void DrawPatternPlot(const PatternReport& report) {
  const AngleAxis axis = PlotAngles(report);
  const double from = axis.from, to = axis.to, gridStep = axis.step;
  const int decimals = axis.decimals;
  const Plot plot{PatternLeft, PatternRight, PatternTop, PatternBottom, from, to, 0, -PlotDbRange};
  for (double db = 0; db >= -PlotDbRange; db -= PlotDbStep) {
    const int y = plot.Y(db);
    if (db < 0 && db > -PlotDbRange) DrawSegment(plot.left, y, plot.right, y, GridColour, 3);
    TextColour = White;
    const std::string text = FixedText(db, 0);
    WriteText(static_cast<uint8_t>(4 - text.size()), static_cast<uint8_t>(RowOf(y)), text);
  }
  // Labels a cell apart at least: every line's, or every second or fifth.
  const int widest =
      static_cast<int>(std::max(FixedText(from, decimals).size(), FixedText(to, decimals).size()));
  const double apart = (PatternRight - PatternLeft) * gridStep / (to - from);
  const int labelEvery = apart >= (widest + 1) * CellWidth       ? 1
                         : apart * 2 >= (widest + 1) * CellWidth ? 2
                                                                 : 5;
  int line = 0;
  for (double a = std::ceil(from / gridStep) * gridStep; a <= to + 1e-9; a += gridStep, ++line) {
    const int x = plot.X(a);
    if (a > from && a < to) DrawSegment(x, plot.top, x, plot.bottom, GridColour, 3);
    if (line % labelEvery == 0) Label(x, RowOf(plot.bottom) + 1, FixedText(a, decimals));
  }
  Frame(plot);
  TextColour = White;
  WriteText(1, 3, "dB");
  // The key, above the plot's right end.
  uint8_t col = 8;
  for (size_t i = 0; i < report.planes.size(); ++i) {
    const uint8_t colour = PlaneColours[std::min(i, std::size(PlaneColours) - 1)];
    const std::string& name = report.planes[i].name;
    const std::string text = "\xC4\xC4 " + PlaneTitle(name);
    TextColour = colour;
    WriteText(col, 3, text);
    col = static_cast<uint8_t>(col + text.size() + 3);
  }
  TextColour = White;
  WriteText(col, 3, from < 0 ? "deg elevation" : "deg off axis");
  for (size_t i = 0; i < report.planes.size(); ++i) {
    const PatternPlane& plane = report.planes[i];
    const uint8_t colour = PlaneColours[std::min(i, std::size(PlaneColours) - 1)];
    for (const std::vector<PlotPoint>& run : PlaneRuns(report, plane, axis)) {
      for (size_t k = 1; k < run.size(); ++k)
        DrawSegment(plot.X(run[k - 1].x), plot.Y(run[k - 1].y), plot.X(run[k].x), plot.Y(run[k].y),
                    colour);
    }
  }
}

void DrawEfficiencyPlot(const FeedBlock& feed) {
  const double last = feed.efficiency.empty() ? FdLeastTo : feed.efficiency.back().fOverD;
  const double step = last > FdWideFrom ? FdWideGridStep : FdGridStep;
  const double fdTo = std::max(FdLeastTo, std::ceil(last / step - 1e-6) * step);
  const Plot plot{PatternLeft, PatternRight, EfficiencyTop, EfficiencyBottom, FdFrom, fdTo, 1, 0};
  for (double e = 0; e <= 1; e += 0.5) {
    const int y = plot.Y(e);
    if (e > 0 && e < 1) DrawSegment(plot.left, y, plot.right, y, GridColour, 3);
    TextColour = White;
    const std::string text = FixedText(e * 100, 0) + "%";
    WriteText(static_cast<uint8_t>(5 - text.size()), static_cast<uint8_t>(RowOf(y)), text);
  }
  // The plot's left end, then the grid's whole steps.
  Label(plot.X(FdFrom), RowOf(plot.bottom) + 1, FixedText(FdFrom, 2));
  for (double fd = std::ceil(FdFrom / step + 1e-6) * step; fd <= fdTo + 1e-9; fd += step) {
    const int x = plot.X(fd);
    if (fd < fdTo) DrawSegment(x, plot.top, x, plot.bottom, GridColour, 3);
    // No label where it would run into the left end's.
    if (fd - FdFrom >= step - 1e-9) Label(x, RowOf(plot.bottom) + 1, FixedText(fd, 2));
  }
  Frame(plot);
  TextColour = EfficiencyColour;
  WriteText(6, static_cast<uint8_t>(RowOf(plot.top) - 1), "\xC4\xC4 efficiency vs F/D");
  TextColour = MarkColour;
  WriteText(28, static_cast<uint8_t>(RowOf(plot.top) - 1), "\xB3 the dish page's F/D");
  std::vector<float> fd, total;
  for (const FeedEfficiencyRow& row : feed.efficiency) {
    fd.push_back(row.fOverD);
    total.push_back(row.total);
  }
  Curve(plot, fd, total, 0, EfficiencyColour);
  if (feed.dishPage.fOverD >= FdFrom && feed.dishPage.fOverD <= fdTo) {
    const int x = plot.X(feed.dishPage.fOverD);
    DrawSegment(x, plot.top, x, plot.bottom, MarkColour);
  }
}

// The standing-wave ratio of a sweep, 1 to 4 in the efficiency plot's place, the 2:1 line
// and the band within it marked.
constexpr double VswrTop = 4, VswrGridStep = 1, BandVswr = 2;

void DrawVswrPlot(const VswrSweep& sweep, float designGhz) {
  const double from = sweep.frequencyGhz.front(), to = sweep.frequencyGhz.back();
  const Plot plot{PatternLeft, PatternRight, EfficiencyTop, EfficiencyBottom, from, to, VswrTop, 1};
  for (double v = 1; v <= VswrTop; v += VswrGridStep) {
    const int y = plot.Y(v);
    if (v > 1 && v < VswrTop) {
      DrawSegment(plot.left, y, plot.right, y, v == BandVswr ? MarkColour : GridColour, 3);
    }
    TextColour = White;
    const std::string text = FixedText(v, 0);
    WriteText(static_cast<uint8_t>(4 - text.size()), static_cast<uint8_t>(RowOf(y)), text);
  }
  // Grid lines at whole multiples of the design frequency, labelled in GHz: every one on a
  // sweep of a few, the design's and every third on a wider one.
  const int labelStep = to > MostLabelledMultiples * designGhz ? 3 : 1;
  for (int k = 1; k * designGhz <= to + 1e-6; ++k) {
    const int x = plot.X(k * designGhz);
    if (k * designGhz > from) DrawSegment(x, plot.top, x, plot.bottom, GridColour, 3);
    if (k == 1 || k % labelStep == 0)
      Label(x, RowOf(plot.bottom) + 1, FixedText(k * designGhz, designGhz < 1 ? 3 : 2));
  }
  Frame(plot);
  TextColour = White;
  WriteText(0, static_cast<uint8_t>(RowOf(plot.bottom) + 1), "GHz");
  TextColour = EfficiencyColour;
  WriteText(6, static_cast<uint8_t>(RowOf(plot.top) - 1),
            "\xC4\xC4 SWR on " + FixedText(sweep.referenceOhm, 0) + " ohm");
  Curve(plot, sweep.frequencyGhz, sweep.vswr, 0, EfficiencyColour);
  if (!sweep.bands.empty()) {
    TextColour = MarkColour;
    WriteText(28, static_cast<uint8_t>(RowOf(plot.top) - 1),
              sweep.bands.size() == 1 ? "\xB3 the 2:1 band" : "\xB3 the 2:1 bands");
  }
  for (const auto& [low, high] : sweep.bands) {
    for (float edge : {low, high}) {
      const int x = plot.X(edge);
      DrawSegment(x, plot.top, x, plot.bottom, MarkColour);
    }
  }
}

void DrawFigures(const PatternReport& report) {
  DrawBox(FiguresBox, BoxStyle::Page);
  int row = FiguresBox.top;
  for (const FigureLine& line : FigureLines(report)) {
    // Row 27 is kept for the key hint, so the figures have rows 5 to 26; lines after the 22nd are
    // dropped.
    if (row >= FiguresBox.bottom - 1) break;
    TextColour = line.heading ? BoxXorLightRed : BoxXorMagenta;
    WriteText(FiguresColumn, static_cast<uint8_t>(row), line.label);
    if (!line.value.empty()) {
      TextColour = BoxXorLightCyan;
      // Right-aligned to end at column 76: a value of six characters starts at 78 - 1 - 6 = 71.
      const int col = FiguresBox.right - 1 - static_cast<int>(line.value.size());
      WriteText(static_cast<uint8_t>(col), static_cast<uint8_t>(row), line.value);
    }
    ++row;
  }
  TextColour = BoxXorGrey;
  WriteText(FiguresColumn, static_cast<uint8_t>(FiguresBox.bottom - 1), "Esc or F4: the page");
}

}  // namespace

void DrawPatternScreen(const PatternReport& report) {
  SetColours(0, 3);
  const std::string title = report.title + " pattern";
  // A character of the big text counts as two of the 80 columns, and dividing by 4 gives the start
  // in such double columns. A title of 20 characters starts at (80 - 40) / 4 - 1 = 9; max keeps a
  // long one from starting below 0.
  DrawBigText(static_cast<uint8_t>(std::max(0, (80 - 2 * static_cast<int>(title.size())) / 4 - 1)),
              1, title);
  DrawPatternPlot(report);
  if (report.feed) DrawEfficiencyPlot(*report.feed);
  // A single frequency makes no curve and would leave X dividing by a range of zero, so it gets no
  // plot.
  if (report.vswr && report.vswr->frequencyGhz.size() > 1) {
    DrawVswrPlot(*report.vswr, report.frequencyGhz);
  }
  DrawFigures(report);
}

// Returns 0 to go back to the page, or ScanAltX for the caller to act on. The screen is drawn
// once, and other keys are read and dropped.
uint8_t RunPatternScreen(const PatternReport& report) {
  DrawPatternScreen(report);
  for (;;) {
    WaitForKey(0, 30);
    const uint8_t key = ReadKey();
    if (key == KeyEsc) return 0;
    // LastScan is compared only once the key is known to be an extended one.
    if (IsExtendedKey(key) && LastScan == ScanF4) return 0;
    if (IsExtendedKey(key) && LastScan == ScanAltX) return ScanAltX;
  }
}
