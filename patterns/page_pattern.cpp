// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/page_pattern.h"

#include <optional>

#include "calculators/calculator.h"
#include "patterns/aperture_reports.h"
#include "patterns/wire_reports.h"

namespace {

// Visited by the type of the results alone. There is no catch-all overload, so a new type of
// results does not compile until its method is chosen here and its report in Build.
struct Method {
  PatternMethod operator()(const DishResults&) const { return PatternMethod::Aperture; }
  PatternMethod operator()(const W2imuResults&) const { return PatternMethod::Aperture; }
  PatternMethod operator()(const MeshResults&) const { return PatternMethod::None; }
  PatternMethod operator()(const PyramidalHornResults&) const { return PatternMethod::Aperture; }
  PatternMethod operator()(const ConicalHornResults&) const { return PatternMethod::Aperture; }
  PatternMethod operator()(const HelicalResults&) const { return PatternMethod::Simulation; }
  PatternMethod operator()(const DisconeResults&) const { return PatternMethod::Simulation; }
  PatternMethod operator()(const CornerResults&) const { return PatternMethod::Simulation; }
  PatternMethod operator()(const NoiseFigureResults&) const { return PatternMethod::None; }
  PatternMethod operator()(const OffsetDishResults&) const { return PatternMethod::Aperture; }
};

// Fills *report: true when made, false when not (with why in *why where the report can say
// more than that the results are not usable), nothing for a page without an antenna.
struct Build {
  // Handed to the horn reports, which judge the horn as a feed on a dish of this F/D.
  float dishFdRatio;
  // Borrowed, like deckName and the pointers below: a Build must not outlive the std::visit call
  // it is made for.
  const FeedPages& feeds;
  const std::string& deckName;  // the NEC-2 deck's file name, for a host that offers it instead
  PatternReport* report;
  std::string* why;

  // The report's bool is wrapped in the optional, so false (an antenna without a usable report)
  // stays distinct from nullopt (no antenna).
  std::optional<bool> operator()(const DishResults& r) const {
    return DishReport(r, feeds, report);
  }
  std::optional<bool> operator()(const W2imuResults& r) const {
    return W2imuReport(r, dishFdRatio, report);
  }
  std::optional<bool> operator()(const MeshResults&) const { return std::nullopt; }
  std::optional<bool> operator()(const PyramidalHornResults& r) const {
    return PyramidalHornReport(r, dishFdRatio, report);
  }
  std::optional<bool> operator()(const ConicalHornResults& r) const {
    return ConicalHornReport(r, dishFdRatio, report);
  }
  // The wire antennas also take the deck's name and `why`, as a simulation can fail for reasons of
  // its own.
  std::optional<bool> operator()(const HelicalResults& r) const {
    return HelixPatternReport(r, deckName, report, why);
  }
  std::optional<bool> operator()(const DisconeResults& r) const {
    return DisconePatternReport(r, deckName, report, why);
  }
  std::optional<bool> operator()(const CornerResults& r) const {
    return CornerPatternReport(r, deckName, report, why);
  }
  std::optional<bool> operator()(const NoiseFigureResults&) const { return std::nullopt; }
  std::optional<bool> operator()(const OffsetDishResults& r) const {
    return OffsetDishReport(r, report, why);
  }
};

}  // namespace

// Reads no values and builds nothing, so a caller can ask this before PatternOf to learn whether
// that would start a simulation.
PatternMethod PatternMethodOf(const PageDesign& design) {
  return std::visit(Method{}, design.results);
}

// Runs the page's report builder, turns its three possible answers into a status, and adds the
// plane figures to a report that was made.
PatternOutcome PatternOf(const PageDesign& design) {
  const CalculatorNames& names = CalculatorOf(design).names;
  const std::string page = std::string("the ") + names.kind + " page";
  PatternOutcome outcome;
  std::string why;
  // Checked for null first, as a std::string cannot be built from a null pointer. The pattern name
  // "helix" gives "veldran_helix.nec".
  const std::string deckName =
      names.pattern != nullptr ? std::string("veldran_") + names.pattern + ".nec" : std::string();
  const std::optional<bool> made = std::visit(
      Build{design.dishFdRatio, design.feeds, deckName, &outcome.report, &why}, design.results);
  // Tests whether there is an answer; the next test reads the answer itself. This one must come
  // first, because an empty optional may not be dereferenced.
  if (!made) {
    outcome.status = PatternStatus::NoAntenna;
    outcome.message = "no pattern: " + page + " has no antenna";
    return outcome;
  }
  if (!*made) {
    outcome.status = PatternStatus::NotUsable;
    // A builder may have filled part of the report before it gave up, so none of it is handed on.
    outcome.report = PatternReport{};
    outcome.message = !why.empty() ? why : "no pattern: " + page + "'s results are not usable";
    return outcome;
  }
  outcome.status = PatternStatus::Made;
  outcome.report.calculator = names.pattern;
  outcome.report.title = names.heading;
  // Comes last because it works from the planes and gains that the builder has filled in.
  AddPlaneFigures(&outcome.report);
  return outcome;
}
