// SPDX-License-Identifier: GPL-2.0-or-later
// What the pattern screen and the template's pattern page both show: the figures as lines
// of text and the angles a plot spans.
#pragma once
#include <string>
#include <vector>

#include "patterns/report.h"

// A figure's label and its value; a heading has no value.
struct FigureLine {
  std::string label, value;
  bool heading = false;
};
std::vector<FigureLine> FigureLines(const PatternReport& report);

// The angles of a plot of the planes: every 30 degrees over wide spans; over narrow ones
// (a dish's) at 1, 2 or 5 times a power of ten, at most eight steps, the span rounded up to
// whole steps. Labels need `decimals` decimals.
struct AngleAxis {
  double from, to, step;
  int decimals;
};
AngleAxis PlotAngles(const PatternReport& report);

// "E plane", "H plane"; other planes by their own names.
std::string PlaneTitle(const std::string& name);
std::string FixedText(double value, int decimals);
