// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/offset_dish_sketch.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/format.h"
#include "calc/maths.h"
#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/text.h"

namespace {

// Text cells: the figures at the right, the section at the top left and the curve below it.
constexpr uint8_t LabelColumn = 44, ValueColumn = 67, FiguresRight = 79;
constexpr uint8_t FiguresTop = 3, FiguresBottom = 19;
constexpr uint8_t SketchRight = 42, SketchTop = 3;
// Rows are 16 pixels high, so these cover pixels 320 to 463 and hold the whole plot, with room for
// the title above it and the aim labels below.
constexpr uint8_t CurveTop = 20, CurveBottom = 28;
constexpr uint8_t BackRow = FiguresBottom;  // the last row of the figures, clear of the clock

// Pixels of the section's drawing and of the curve's plot.
constexpr int SketchLeftPx = 24, SketchRightPx = 320, SketchTopPx = 60, SketchBottomPx = 300;
constexpr int PlotLeftPx = 56, PlotRightPx = 320, PlotTopPx = 340, PlotBottomPx = 436;

constexpr uint8_t SurfaceColour = White, ParentColour = Grey, TapeColour = LightGreen;
constexpr uint8_t AimColour = Yellow, AxisColour = Grey, CurveColour = LightCyan;

// A label of 23 characters from column 44 ends at column 66, right before the value at
// ValueColumn; a longer one would be overwritten.
struct Figure {
  const char* label;  // 23 characters, as the dish page's
  float value;
  NumberFormat format;
};

void ShowFigures(const OffsetDishResults& r) {
  const Figure figures[] = {
      {"         Focal length f", r.focalLengthMm, MmFormat},
      {"           Offset angle", r.offsetAngleDeg, DegreesFormat},
      {"     Parent dish F/D   ", r.parentFOverD, ColumnFormat},
      {"Focus from bottom edge ", r.focusFromBottomEdgeMm, MmFormat},
      {"Focus from top edge    ", r.focusFromTopEdgeMm, MmFormat},
      {"Feed axis from bottom  ", r.feedAimDeg, DegreesFormat},
      {"Half angle   vertical  ", r.halfAngleVerticalDeg, DegreesFormat},
      {"Half angle   horizontal", r.halfAngleHorizontalDeg, DegreesFormat},
      {"-10 dB feed beam  vert.", r.feedBeamwidthVerticalDeg, DegreesFormat},
      {"-10 dB feed beam horiz.", r.feedBeamwidthHorizontalDeg, DegreesFormat},
  };
  uint8_t row = FiguresTop;
  for (const Figure& f : figures) {
    TextColour = White;
    DrawText(LabelColumn, row, f.label);
    DrawText(ValueColumn, row, FormatValue(f.value, f.format));
    ++row;
  }
  // The ten figures fill rows 3 to 12; a blank row follows and the feeds' heading stands on row
  // 14.
  ++row;
  TextColour = LightCyan;
  DrawText(LabelColumn, row++, "Feed on this dish   Total    Gain");
  // Stopping before BackRow leaves rows 15 to 18, so at most four feeds are listed and the line
  // about F6 stays intact.
  for (size_t i = 0; i < r.feeds.feeds.size() && row < BackRow; ++i, ++row) {
    const OffsetFeedFigures& f = r.feeds.feeds[i];
    // With best at -1 no index matches and no feed is highlighted.
    TextColour = static_cast<int>(i) == r.feeds.best ? Yellow : White;
    std::string name = f.feed + (f.scaled ? " scaled" : "");
    // Padding to a fixed width; the percentage starts at the 18th character, over the last blank.
    name.resize(18, ' ');
    DrawText(LabelColumn, row, name);
    DrawText(static_cast<uint8_t>(LabelColumn + 17), row,
             FormatValue(static_cast<float>(f.total * 100.0L), BoxFormat) + "%");
    DrawText(static_cast<uint8_t>(LabelColumn + 25), row,
             FormatValue(f.gainDbi, Coarse(DbiFormat)));
  }
}

// The plane of symmetry with the paraboloid's axis across the screen, the vertex at the left:
// z (along the axis) to the right, x (from the axis) up.
struct SketchScale {
  // left and bottom are the millimetres that fall on SketchLeftPx and SketchBottomPx. One perMm
  // serves both directions, so angles on the screen are true. With left = -20 and perMm = 0.5, z =
  // 100 lands on 24 + 60 = 84.
  double left, bottom, perMm;
  int X(double z) const { return SketchLeftPx + static_cast<int>(std::lround((z - left) * perMm)); }
  // Subtracted because pixel rows count downwards while x counts up from the axis.
  int Y(double x) const {
    return SketchBottomPx - static_cast<int>(std::lround((x - bottom) * perMm));
  }
};

// Points are given as z, then x, in millimetres; dotEvery above 1 gives a dotted line.
void Segment(const SketchScale& s, double z0, double x0, double z1, double x1, uint8_t colour,
             int dotEvery = 1) {
  DrawSegment(static_cast<int16_t>(s.X(z0)), static_cast<int16_t>(s.Y(x0)),
              static_cast<int16_t>(s.X(z1)), static_cast<int16_t>(s.Y(x1)), colour, dotEvery);
}

// Follows z = a * a / (4 f), with a the height above the axis: f = 400 and a = 800 give z = 400.
// Each of the 96 chords starts where the last one ended, so the curve has no gaps. f must not be
// zero.
void DrawParabola(const SketchScale& s, double f, double from, double to, uint8_t colour) {
  constexpr int Pieces = 96;
  for (int i = 0; i < Pieces; ++i) {
    const double a = from + (to - from) * i / Pieces, b = from + (to - from) * (i + 1) / Pieces;
    Segment(s, a * a / (4 * f), a, b * b / (4 * f), b, colour);
  }
}

// Needs the geometry of a valid section. It first finds the extent to be shown, derives the scale
// from that, and then draws from the background forwards.
void DrawSection(const OffsetGeometry& g) {
  const double f = g.focalLength;
  const double bottom = g.centreFromAxis - g.projectedRadius;
  const double top = g.centreFromAxis + g.projectedRadius;
  // Takes in the axis even when the whole dish lies above it, plus a tenth of the radius: a bottom
  // edge at 20 with a radius of 300 gives -30, one at -20 gives -50.
  const double low = std::min(0.0, bottom) - 0.1 * g.projectedRadius;
  const double zTop = top * top / (4 * f);
  // Whichever lies farther out, the focus or the rim's top edge, sets the width; the margins leave
  // space for the letters.
  const double right = std::max(zTop, f) * 1.08, leftZ = -0.05 * right;
  // The smaller scale wins so that the drawing fits both ways. A width of 592 mm would allow 0.5
  // pixels per mm, but a height of 800 mm allows only 240 / 840 = 0.286.
  const double perMm = std::min((SketchRightPx - SketchLeftPx) / (right - leftZ),
                                (SketchBottomPx - SketchTopPx) / (top - low + 0.05 * (top - low)));
  const SketchScale s{leftZ, low, perMm};
  // The axis and the parent paraboloid, the dish on it, the straight edge across the rim.
  Segment(s, leftZ, 0, right, 0, AxisColour, 3);
  // The parent comes first, so the dish's own arc covers its part of the same curve.
  DrawParabola(s, f, low, top, ParentColour);
  DrawParabola(s, f, bottom, top, SurfaceColour);
  const double zBottom = bottom * bottom / (4 * f);
  Segment(s, zBottom, bottom, zTop, top, SurfaceColour, 2);
  // The two tapes from the focus, and the feed's axis along their bisector.
  Segment(s, f, 0, zBottom, bottom, TapeColour, 3);
  Segment(s, f, 0, zTop, top, TapeColour, 3);
  const double reach = g.focusAlongFeedAxis;
  // The angle is measured from the paraboloid's axis, looking back from the focus: at 0 the line
  // would run straight to the vertex, and a positive angle tilts it up towards the dish.
  Segment(s, f, 0, f - reach * std::cos(g.feedAxisAngle), reach * std::sin(g.feedAxisAngle),
          AimColour);
  // DrawCircle takes no colour, so it is set here beforehand.
  TextColour = AimColour;
  DrawCircle(static_cast<int16_t>(s.X(f)), static_cast<int16_t>(s.Y(0)), 3);
  // Turns pixels into text cells, 8 wide and 16 high. The clamp keeps a negative position from
  // wrapping round in the byte.
  const auto cell = [](int px, int size) {
    return static_cast<uint8_t>(std::clamp(px / size, 0, 79));
  };
  TextColour = White;
  DrawText(cell(s.X(f) + 6, 8), cell(s.Y(0) + 4, 16), "F");
  DrawText(cell(s.X(zBottom) + 6, 8), cell(s.Y(bottom) - 8, 16), "B");
  DrawText(cell(s.X(zTop) + 6, 8), cell(s.Y(top) - 8, 16), "T");
  DrawText(cell(s.X(0) - 10, 8), cell(s.Y(0) + 4, 16), "V");
}

void DrawAimCurve(const OffsetDishResults& r) {
  const std::vector<OffsetAimPoint>& curve = r.feeds.aimCurve;
  // A single point would make last - first zero, and x divides by it.
  if (curve.size() < 2) return;
  float most = 0;
  for (const OffsetAimPoint& p : curve) most = std::max(most, p.total);
  // The plot's top is the next tenth above the best value and its foot half a unit lower, but not
  // below 0: 0.62 gives 0.7 and 0.2. The small addend keeps top above 0 even when every total is
  // 0, so y never divides by zero.
  const double top = std::ceil(most * 10.0 + 1e-9) / 10.0, bottom = std::max(0.0, top - 0.5);
  const double first = curve.front().aimDeg, last = curve.back().aimDeg;
  auto x = [&](double aim) {
    return static_cast<int16_t>(
        PlotLeftPx + std::lround((aim - first) / (last - first) * (PlotRightPx - PlotLeftPx)));
  };
  auto y = [&](double total) {
    // Totals below the plot's foot are drawn along its lower edge.
    const double t = std::clamp((total - bottom) / (top - bottom), 0.0, 1.0);
    return static_cast<int16_t>(PlotBottomPx - std::lround(t * (PlotBottomPx - PlotTopPx)));
  };
  DrawSegment(PlotLeftPx, PlotTopPx, PlotLeftPx, PlotBottomPx, AxisColour);
  DrawSegment(PlotLeftPx, PlotBottomPx, PlotRightPx, PlotBottomPx, AxisColour);
  // Marks the bisector's aim; the curve is drawn afterwards and so passes over it.
  DrawSegment(x(r.feedAimDeg), PlotTopPx, x(r.feedAimDeg), PlotBottomPx, AimColour, 3);
  for (size_t i = 1; i < curve.size(); ++i)
    DrawSegment(x(curve[i - 1].aimDeg), y(curve[i - 1].total), x(curve[i].aimDeg),
                y(curve[i].total), CurveColour);
  TextColour = LightCyan;
  DrawText(1, CurveTop, "Efficiency of the best feed against its aim");
  TextColour = White;
  const auto percent = [](double v) {
    // Drops the first character of the formatted number, which must therefore not be empty.
    return FormatNumber(static_cast<float>(v * 100.0L), Coarse(BoxFormat)).substr(1) + " %";
  };
  DrawText(1, static_cast<uint8_t>(PlotTopPx / 16), percent(top));
  DrawText(1, static_cast<uint8_t>(PlotBottomPx / 16 - 1), percent(bottom));
  // 436 / 16 + 1 is row 28, the last row that is cleared before each drawing.
  const uint8_t labelRow = static_cast<uint8_t>(PlotBottomPx / 16 + 1);
  DrawText(static_cast<uint8_t>(PlotLeftPx / 8 - 2), labelRow,
           FormatValue(static_cast<float>(first), DegreesFormat));
  DrawText(static_cast<uint8_t>(PlotRightPx / 8 - 8), labelRow,
           FormatValue(static_cast<float>(last), DegreesFormat));
  DrawText(static_cast<uint8_t>(PlotLeftPx / 8 + 11), labelRow, "from bottom");
}

}  // namespace

// Both areas are cleared first, since a rim that gives no section draws far less and would leave
// parts of the previous result standing.
void ShowOffsetDishResults(const OffsetDishResults& results) {
  ClearWindow(0, LabelColumn, FiguresTop, FiguresRight, FiguresBottom);
  ClearWindow(0, 0, SketchTop, SketchRight, CurveBottom);
  TextColour = Grey;
  DrawText(LabelColumn, BackRow, "F6 or Esc: back to the dish page");
  // Without a section the figures and the geometry are not filled in, so this has to return before
  // DrawSection divides by the focal length.
  if (!results.section) {
    TextColour = LightRed;
    DrawText(LabelColumn, 5, "No paraboloid section has this rim:");
    DrawText(LabelColumn, 6, "its height H, up the dish, must be");
    DrawText(LabelColumn, 7, "at least its width W, across it.");
    return;
  }
  ShowFigures(results);
  DrawSection(results.geometry);
  DrawAimCurve(results);
}
