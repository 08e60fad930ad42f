// SPDX-License-Identifier: GPL-2.0-or-later
#include <algorithm>

#include "patterns/report.h"
#include "radiation/figures.h"

namespace {

// An absent figure stays absent; it does not turn into 0.
std::optional<float> Narrowed(std::optional<double> value) {
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

// Starts by clearing what it fills, so a second call does not append the same figures again.
void AddPlaneFigures(PatternReport* report) {
  report->figures.clear();
  report->frontToBackDb.reset();
  if (!report->principalFigures || report->planes.empty()) return;
  for (const PatternPlane& plane : report->planes) {
    if (plane.crossPolar) continue;
    PlaneFigures f;
    f.plane = plane.name;
    f.beamwidth3Db = Narrowed(BeamWidthDeg(plane.thetaDeg, plane.gainDbi, 3));
    f.beamwidth10Db = Narrowed(BeamWidthDeg(plane.thetaDeg, plane.gainDbi, 10));
    f.firstSidelobeDb = Narrowed(FirstSidelobeDb(plane.gainDbi));
    report->figures.push_back(f);
  }
  // The peak gain less the back gain, which is backGainDbi if set and otherwise the first plane's
  // last sample: 14 dBi against -8 dBi gives 22 dB.
  const PatternPlane& first = report->planes.front();
  if (report->backLobePredicted && !first.gainDbi.empty())
    report->frontToBackDb = static_cast<float>(static_cast<double>(report->gainDbi) -
                                               report->backGainDbi.value_or(first.gainDbi.back()));
}
