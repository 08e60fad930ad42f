// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Turns a pattern report into labelled lines of text and picks the angle scale of its plot.
// FigureLines goes through the report's blocks in a fixed order and appends their figures to one
// list, passing over blocks the report does not hold; small helpers give the numbers their unit
// and decimals by way of FixedText. PlotAngles works on its own, from the first plane's angles and
// the plot span. Nothing is kept between calls.
constexpr double WideStepDeg = 30;

std::string Db(const std::optional<float>& value) {
  return value ? FixedText(*value, 1) + " dB" : "none";
}
// Three figures at least: a large dish's beam is a fraction of a degree wide.
std::string Degrees(const std::optional<float>& value) {
  if (!value) return "-";
  // The unrounded value picks the decimals: 0.4567 gives 0.457, 4.567 gives 4.57 and 45.67 gives
  // 45.7.
  const int decimals = *value < 1 ? 3 : *value < 10 ? 2 : 1;
  return FixedText(*value, decimals) + " deg";
}
std::string Percent(float ratio) { return FixedText(ratio * 100, 1) + " %"; }
std::string Millimetres(float mm) { return FixedText(mm, std::fabs(mm) < 100 ? 1 : 0) + " mm"; }
std::string Tapers(const FeedOnDish& f) {
  return FixedText(f.edgeTaperEDb, 1) + " " + FixedText(f.edgeTaperHDb, 1);
}
// What a total efficiency loses against another, in dB (negative).
double LossDb(float total, float against) {
  // Both ratios are held at 1e-6 or more, so a zero efficiency gives a finite figure. 0.50 against
  // 0.55 gives about -0.41 dB.
  return 10 * std::log10(std::max(static_cast<double>(total), 1e-6) /
                         std::max(static_cast<double>(against), 1e-6));
}

// The impedance, standing-wave ratio and axial ratio of a simulated feed.
template <typename Line>
void AddFeedLines(const PatternReport& report, Line line) {
  if (report.impedanceRealOhm && report.impedanceImaginaryOhm) {
    const float x = *report.impedanceImaginaryOhm;
    line("Impedance", FixedText(*report.impedanceRealOhm, 0) + (x < 0 ? "-j" : "+j") +
                          FixedText(std::fabs(x), 0) + " ohm");
  }
  if (report.vswr && !report.vswr->vswr.empty()) {
    const VswrSweep& sweep = *report.vswr;
    size_t design = 0;
    // Finds the sweep point nearest the report's frequency; on a tie the earlier one stays. The
    // index also reads vswr, so the two lists must run in parallel.
    for (size_t i = 1; i < sweep.frequencyGhz.size(); ++i) {
      if (std::fabs(sweep.frequencyGhz[i] - report.frequencyGhz) <
          std::fabs(sweep.frequencyGhz[design] - report.frequencyGhz)) {
        design = i;
      }
    }
    line("SWR on " + FixedText(sweep.referenceOhm, 0) + " ohm", FixedText(sweep.vswr[design], 2));
    for (const auto& [low, high] : sweep.bands) {
      line("2:1 band", FixedText(low, 3) + "-" + FixedText(high, 3));
    }
    // The unit gets a line of its own after the last band. An absent band is called none only when
    // the sweep has more than one frequency, as a single point cannot show a band.
    if (!sweep.bands.empty()) {
      line("", "GHz");
    } else if (sweep.frequencyGhz.size() > 1) {
      line("2:1 band", "none");
    }
  }
  if (report.quarterWaveMatchOhm)
    line("50 ohm: \xAC wave", FixedText(*report.quarterWaveMatchOhm, 0) + " ohm");
  if (report.powerBalance) line("Power balance", FixedText(*report.powerBalance, 3));
  if (report.resonantDipoleMm && report.resonantResistanceOhm && report.resonantVswr) {
    line("D for X = 0", FixedText(*report.resonantDipoleMm, 0) + " mm");
    line(" its R, SWR",
         FixedText(*report.resonantResistanceOhm, 0) + ", " + FixedText(*report.resonantVswr, 2));
  }
  if (report.axialRatioDb) line("Axial ratio", FixedText(*report.axialRatioDb, 2) + " dB");
}

}  // namespace

std::string FixedText(double value, int decimals) {
  // The limit is half a unit of the last decimal: with one decimal, -0.04 is under 0.05 and
  // becomes 0.0.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string PlaneTitle(const std::string& name) {
  return name == "E" || name == "H" ? name + " plane" : name;
}

std::vector<FigureLine> FigureLines(const PatternReport& report) {
  std::vector<FigureLine> lines;
  auto line = [&](const std::string& label, const std::string& value) {
    lines.push_back({label, value, false});
  };
  auto heading = [&](const std::string& label) { lines.push_back({label, "", true}); };
  line("Peak gain", FixedText(report.gainDbi, 2) + " " + report.gainUnit);
  if (report.principalFigures) {
    if (!report.backLobePredicted) line("Back lobe", "not predicted");
    // The conditional makes a temporary optional, which this reference keeps alive to the end of
    // the block. Without a feed it is empty, and no plane gets a phase centre line.
    const std::optional<PhaseCentreBlock>& centre =
        report.feed ? report.feed->phaseCentre : std::nullopt;
    for (const PlaneFigures& f : report.figures) {
      heading(PlaneTitle(f.plane));
      line(" -3 dB width", Degrees(f.beamwidth3Db));
      line(" -10 dB width", Degrees(f.beamwidth10Db));
      line(" peak sidelobe", Db(f.firstSidelobeDb));
      if (centre && (f.plane == "E" || f.plane == "H"))
        line(" phase centre", Millimetres(f.plane == "E" ? centre->eMm : centre->hMm));
    }
    if (report.frontToBackDb) line("Front/back", FixedText(*report.frontToBackDb, 1) + " dB");
  }
  if (report.feed) {
    const FeedBlock& feed = *report.feed;
    heading("On a dish of F/D " + FixedText(feed.dishPage.fOverD, 2));
    line(" taper E H", Tapers(feed.dishPage));
    line(" efficiency", Percent(feed.dishPage.total));
    // With stillRising set the label names F/D 3.00 and not bestFOverD; the percentage is
    // bestTotal either way.
    line(feed.stillRising ? " F/D 3.00 rising" : " best F/D " + FixedText(feed.bestFOverD, 2),
         Percent(feed.bestTotal));
    if (feed.design) {
      line(" design F/D " + FixedText(feed.design->fOverD, 2), Percent(feed.design->total));
      line(" taper E H", Tapers(*feed.design));
    }
    if (feed.phaseCentre) {
      const PhaseCentreBlock& c = *feed.phaseCentre;
      heading("Mean centre " + Millimetres(c.meanMm));
      line(" at the focus", Percent(c.totalCentreAtFocus));
      line(" mouth at focus", Percent(c.totalReferenceAtFocus));
      // The mouth's total is taken against the one with the centre at the focus, so the figure is
      // negative when the mouth does worse.
      line(" loss", FixedText(LossDb(c.totalReferenceAtFocus, c.totalCentreAtFocus), 1) + " dB");
    }
  }
  if (report.dish) {
    const DishBlock& dish = *report.dish;
    heading(dish.feedDesignFOverD ? "W2IMU for F/D " + FixedText(*dish.feedDesignFOverD, 2)
                                  : "With a " + dish.feed + " feed");
    // Its gain is the peak gain above.
    line(" spill/illum",
         FixedText(dish.spillover * 100, 1) + " " + FixedText(dish.illumination * 100, 1) + " %");
    line(" efficiency", Percent(dish.total));
    line(" with blockage", Percent(dish.totalWithBlockage));
    // Each feed with its phase centre at the focus: the total and the gain, then where that
    // centre lies and the edge tapers.
    if (!dish.feeds.empty()) heading("Feeds (*scaled): % dBi");
    for (const DishFeed& feed : dish.feeds) {
      line(" " + feed.feed + (feed.scaled ? "*" : ""),
           Percent(feed.total) + " " + FixedText(feed.gainDbi, 2));
      line("  " + Millimetres(feed.phaseCentreMeanMm),
           "taper " + FixedText(feed.edgeTaperEDb, 0) + "/" + FixedText(feed.edgeTaperHDb, 0));
    }
  }
  AddFeedLines(report, line);
  for (const std::string& note : report.notes) line(note, "");
  if (!report.pageFigures.empty()) heading("The page's own");
  for (const auto& [label, value] : report.pageFigures) line(" " + label, value);
  return lines;
}

AngleAxis PlotAngles(const PatternReport& report) {
  AngleAxis axis{0, 180, WideStepDeg, 0};
  if (!report.planes.empty() && !report.planes.front().thetaDeg.empty()) {
    axis.from = report.planes.front().thetaDeg.front();
    axis.to = report.planes.front().thetaDeg.back();
  }
  // The span can only shorten the axis: 10 degrees from 0 ends it at 10, while a span past the
  // last angle changes nothing.
  if (report.plotSpanDeg > 0) axis.to = std::min(axis.to, axis.from + report.plotSpanDeg);
  if (axis.to - axis.from < 3 * WideStepDeg) {
    // A span of 3.7 degrees gives least 0.4625 and decade 0.1. Neither 0.1 nor 0.2 reaches least,
    // so the step stays at 0.5 and the end moves up to 8 steps, 4.0 degrees.
    const double least = (axis.to - axis.from) / 8;
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    axis.step = 5 * decade;
    for (double factor : {1.0, 2.0}) {
      if (factor * decade >= least) {
        axis.step = factor * decade;
        break;
      }
    }
    // Taking off 1e-9 keeps a rounding error in the division from adding a step to a span that is
    // already whole.
    axis.to = axis.from + std::ceil((axis.to - axis.from) / axis.step - 1e-9) * axis.step;
  }
  // A step of 0.5 has a logarithm of -0.3, floored to -1, so one decimal; steps of 1 or more need
  // none. The 1e-9 keeps a power of ten such as 0.001 from falling just under its whole logarithm
  // and gaining a decimal.
  axis.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(axis.step) + 1e-9)));
  return axis;
}
