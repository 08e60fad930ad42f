// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/colours.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/keyboard.h"
#include "screen/keys.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {

constexpr int CellWidth = 8, CellHeight = 16;

// A plot's place on the screen in pixels and the ranges it shows.
struct Plot {
  int left, right, top, bottom;   // pixels of the axes' ends
  double xFrom, xTo, yFrom, yTo;  // yFrom at the top
  int X(double x) const {
    return left + static_cast<int>(std::lround((x - xFrom) / (xTo - xFrom) * (right - left)));
  }
  int Y(double y) const {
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
constexpr double DbRange = 40, DbGridStep = 10, AngleGridStep = 30;

// The efficiency plot: 100 % to 0 in rows 23..27, F/D 0.25..1.00; row 29 keeps the clock.
constexpr int EfficiencyTop = 23 * CellHeight + 8, EfficiencyBottom = 27 * CellHeight + 8;
constexpr double FdFrom = 0.25, FdTo = 1.00, FdGridStep = 0.25;

// The figures' box.
constexpr BoxPlace FiguresBox = {53, 5, 78, 28};
constexpr uint8_t FiguresColumn = 54;

constexpr uint8_t PlaneColours[] = {LightCyan, Yellow, LightGreen};
constexpr uint8_t GridColour = Grey, AxisColour = White, EfficiencyColour = LightGreen,
                  MarkColour = LightRed;

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void Label(int x, int row, const std::string& text, uint8_t colour = White) {
  TextColour = colour;
  const int col = std::clamp(x / CellWidth - static_cast<int>(text.size()) / 2, 0, 79);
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
  for (size_t i = 1; i < x.size() && i < y.size(); ++i) {
    if (x[i] > plot.xTo) break;
    DrawSegment(plot.X(x[i - 1]), plot.Y(y[i - 1] - yOffset), plot.X(x[i]), plot.Y(y[i] - yOffset),
                colour);
  }
}

void DrawPatternPlot(const PatternReport& report) {
  double from = 0, to = 180;
  if (!report.planes.empty() && !report.planes.front().thetaDeg.empty()) {
    from = report.planes.front().thetaDeg.front();
    to = report.planes.front().thetaDeg.back();
  }
  if (report.plotSpanDeg > 0) to = std::min(to, from + report.plotSpanDeg);
  // Grid lines every 30 degrees over wide spans; over narrow ones at 1, 2 or 5 times a power
  // of ten, at most eight, the span rounded up to whole steps.
  double gridStep = AngleGridStep;
  if (to - from < 3 * AngleGridStep) {
    const double least = (to - from) / 8, decade = std::pow(10.0, std::floor(std::log10(least)));
    gridStep = 5 * decade;
    for (double factor : {1.0, 2.0}) {
      if (factor * decade >= least) {
        gridStep = factor * decade;
        break;
      }
    }
    to = from + std::ceil((to - from) / gridStep - 1e-9) * gridStep;
  }
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(gridStep) + 1e-9)));
  const Plot plot{PatternLeft, PatternRight, PatternTop, PatternBottom, from, to, 0, -DbRange};
  for (double db = 0; db >= -DbRange; db -= DbGridStep) {
    const int y = plot.Y(db);
    if (db < 0 && db > -DbRange) DrawSegment(plot.left, y, plot.right, y, GridColour, 3);
    TextColour = White;
    const std::string text = Fixed(db, 0);
    WriteText(static_cast<uint8_t>(4 - text.size()), static_cast<uint8_t>(RowOf(y)), text);
  }
  // Labels a cell apart at least: every line's, or every second or fifth.
  const int widest =
      static_cast<int>(std::max(Fixed(from, decimals).size(), Fixed(to, decimals).size()));
  const double apart = (PatternRight - PatternLeft) * gridStep / (to - from);
  const int labelEvery = apart >= (widest + 1) * CellWidth       ? 1
                         : apart * 2 >= (widest + 1) * CellWidth ? 2
                                                                 : 5;
  int line = 0;
  for (double a = std::ceil(from / gridStep) * gridStep; a <= to + 1e-9; a += gridStep, ++line) {
    const int x = plot.X(a);
    if (a > from && a < to) DrawSegment(x, plot.top, x, plot.bottom, GridColour, 3);
    if (line % labelEvery == 0) Label(x, RowOf(plot.bottom) + 1, Fixed(a, decimals));
  }
  Frame(plot);
  TextColour = White;
  WriteText(1, 3, "dB");
  // The key, above the plot's right end.
  uint8_t col = 8;
  for (size_t i = 0; i < report.planes.size(); ++i) {
    const uint8_t colour = PlaneColours[std::min(i, std::size(PlaneColours) - 1)];
    const std::string& name = report.planes[i].name;
    const std::string text = "\xC4\xC4 " + name + (name == "E" || name == "H" ? " plane" : "");
    TextColour = colour;
    WriteText(col, 3, text);
    col = static_cast<uint8_t>(col + text.size() + 3);
  }
  TextColour = White;
  WriteText(col, 3, from < 0 ? "deg elevation" : "deg off axis");
  for (size_t i = 0; i < report.planes.size(); ++i) {
    const PatternPlane& plane = report.planes[i];
    Curve(plot, plane.thetaDeg, plane.gainDbi, report.gainDbi,
          PlaneColours[std::min(i, std::size(PlaneColours) - 1)]);
  }
}

void DrawEfficiencyPlot(const FeedBlock& feed) {
  const Plot plot{PatternLeft, PatternRight, EfficiencyTop, EfficiencyBottom, FdFrom, FdTo, 1, 0};
  for (double e = 0; e <= 1; e += 0.5) {
    const int y = plot.Y(e);
    if (e > 0 && e < 1) DrawSegment(plot.left, y, plot.right, y, GridColour, 3);
    TextColour = White;
    const std::string text = Fixed(e * 100, 0) + "%";
    WriteText(static_cast<uint8_t>(5 - text.size()), static_cast<uint8_t>(RowOf(y)), text);
  }
  for (double fd = FdFrom; fd <= FdTo + 1e-9; fd += FdGridStep) {
    const int x = plot.X(fd);
    if (fd > FdFrom && fd < FdTo) DrawSegment(x, plot.top, x, plot.bottom, GridColour, 3);
    Label(x, RowOf(plot.bottom) + 1, Fixed(fd, 2));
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
  if (feed.fOverDOfDish >= FdFrom && feed.fOverDOfDish <= FdTo) {
    const int x = plot.X(feed.fOverDOfDish);
    DrawSegment(x, plot.top, x, plot.bottom, MarkColour);
  }
}

// The figures, one line each: a label and a value.
class FigureLines {
 public:
  void Heading(const std::string& text) { Put(text, "", BoxXorLightRed); }
  void Line(const std::string& label, const std::string& value) {
    Put(label, value, BoxXorMagenta);
  }
  void Gap() { ++row_; }

 private:
  void Put(const std::string& label, const std::string& value, uint8_t colour) {
    if (row_ >= FiguresBox.bottom) return;
    TextColour = colour;
    WriteText(FiguresColumn, static_cast<uint8_t>(row_), label);
    if (!value.empty()) {
      TextColour = BoxXorLightCyan;
      const int col = FiguresBox.right - 1 - static_cast<int>(value.size());
      WriteText(static_cast<uint8_t>(col), static_cast<uint8_t>(row_), value);
    }
    ++row_;
  }
  int row_ = FiguresBox.top;
};

std::string Db(const std::optional<float>& value) {
  return value ? Fixed(*value, 1) + " dB" : "none";
}
// Three figures at least: a large dish's beam is a fraction of a degree wide.
std::string Degrees(const std::optional<float>& value) {
  if (!value) return "-";
  const int decimals = *value < 1 ? 3 : *value < 10 ? 2 : 1;
  return Fixed(*value, decimals) + " deg";
}
std::string Percent(float ratio) { return Fixed(ratio * 100, 1) + " %"; }

void DrawFigures(const PatternReport& report) {
  DrawBox(FiguresBox, BoxStyle::Page);
  FigureLines lines;
  lines.Line("Peak gain", Fixed(report.gainDbi, 2) + " dBi");
  if (report.principalFigures) {
    for (const PlaneFigures& f : report.figures) {
      lines.Heading(f.plane + (f.plane == "E" || f.plane == "H" ? " plane" : ""));
      lines.Line(" -3 dB width", Degrees(f.beamwidth3Db));
      lines.Line(" -10 dB width", Degrees(f.beamwidth10Db));
      lines.Line(" 1st sidelobe", Db(f.firstSidelobeDb));
    }
    if (report.frontToBackDb) lines.Line("Front/back", Fixed(*report.frontToBackDb, 1) + " dB");
  }
  if (report.feed) {
    const FeedBlock& feed = *report.feed;
    lines.Heading("As a dish feed");
    lines.Line(" dish F/D", Fixed(feed.fOverDOfDish, 2));
    lines.Line(" edge taper E", Fixed(feed.edgeTaperEDb, 1) + " dB");
    lines.Line(" edge taper H", Fixed(feed.edgeTaperHDb, 1) + " dB");
    lines.Line(" best F/D", Fixed(feed.bestFOverD, 2));
    for (const FeedEfficiencyRow& row : feed.efficiency)
      if (std::fabs(row.fOverD - feed.bestFOverD) < 0.005f)
        lines.Line("  efficiency", Percent(row.total));
  }
  if (report.dish) {
    const DishBlock& dish = *report.dish;
    lines.Heading("With a " + dish.feed + " feed");
    lines.Line(" spillover", Percent(dish.spillover));
    lines.Line(" illumination", Percent(dish.illumination));
    lines.Line(" efficiency", Percent(dish.total));
    lines.Line(" gain", Fixed(dish.gainDbi, 2) + " dBi");
  }
  for (const std::string& note : report.notes) lines.Line(note, "");
  TextColour = BoxXorGrey;
  WriteText(FiguresColumn, static_cast<uint8_t>(FiguresBox.bottom - 1), "Esc or F4: the page");
}

}  // namespace

void DrawPatternScreen(const PatternReport& report) {
  SetColours(0, 3);
  const std::string title = report.title + " pattern";
  DrawBigText(static_cast<uint8_t>(std::max(0, (80 - 2 * static_cast<int>(title.size())) / 4 - 1)),
              1, title);
  DrawPatternPlot(report);
  if (report.feed) DrawEfficiencyPlot(*report.feed);
  DrawFigures(report);
}

uint8_t RunPatternScreen(const PatternReport& report) {
  DrawPatternScreen(report);
  for (;;) {
    WaitForKey(0, 30);
    const uint8_t key = ReadKey();
    if (key == KeyEsc) return 0;
    if (IsExtendedKey(key) && LastScan == ScanF4) return 0;
    if (IsExtendedKey(key) && LastScan == ScanAltX) return ScanAltX;
  }
}
