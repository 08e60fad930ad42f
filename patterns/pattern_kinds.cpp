// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_kinds.h"

#include "calc/params.h"
#include "patterns/aperture_reports.h"
#include "patterns/wire_reports.h"

// An entry's position is its calculator number, so entries cannot be reordered or dropped. A null
// builder makes CurrentPattern answer NoAntenna, with the name used in its message.
const PatternKind PatternKinds[LastCalculator + 1] = {
    {nullptr, ""},
    {DishReport, "dish"},
    {W2imuReport, "W2IMU feed horn"},
    {nullptr, "mesh leakage"},
    {PyramidalHornReport, "pyramidal horn"},
    {ConicalHornReport, "conical horn"},
    {HelixPatternReport, "helix", true},
    {DisconePatternReport, "discone", true},
    {CornerPatternReport, "corner reflector", true},
    {nullptr, "noise figure"},
    {nullptr, ""},
    {OffsetDishReport, "offset dish"},
};

// The two early refusals leave *report as it was; a failed build leaves it empty. *message is not
// touched when the report is made.
PatternStatus CurrentPattern(PatternReport* report, std::string* message) {
  if (!IsCalculator(CurrentCalc)) {
    *message = "no pattern: not on a calculator page";
    return PatternStatus::NotOnPage;
  }
  const PatternKind& kind = PatternKinds[CurrentCalc];
  if (kind.build == nullptr) {
    *message = std::string("no pattern: the ") + kind.name + " page has no antenna";
    return PatternStatus::NoAntenna;
  }
  *report = PatternReport{};
  std::string why;
  if (!kind.build(report, &why)) {
    *report = PatternReport{};
    *message = !why.empty()
                   ? why
                   : std::string("no pattern: the ") + kind.name + " page's results are not usable";
    return PatternStatus::NotUsable;
  }
  // Needs the planes and gains that the builder has just filled in.
  AddPlaneFigures(report);
  return PatternStatus::Made;
}
