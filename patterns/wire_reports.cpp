// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated pattern beside the figures the page gives by its rules of thumb, so that both
// can be seen: the page's gain, and the helix's feed impedance.
#include "patterns/wire_reports.h"

#include <cstdio>

#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/helical.h"
#include "patterns/wire_designs.h"

namespace {

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

bool Simulate(const char* calculator, const char* title, float frequencyGhz, PatternReport* report,
              NecReport* nec, std::string* why) {
  Expected<WireSimulation> simulated = SimulateCurrentWireAntenna();
  if (simulated.IsFailed()) {
    *why = simulated.Message();
    return false;
  }
  *nec = std::move(simulated).Value().report;
  report->calculator = calculator;
  report->title = title;
  report->frequencyGhz = frequencyGhz;
  report->method = "NEC-2 (nec2c)";
  report->gainDbi = nec->gainDbi;
  for (const NecPlane& p : nec->planes) {
    report->planes.push_back({p.name, p.angleDeg, p.gainDbi, p.crossPolar});
  }
  report->impedanceRealOhm = nec->resistanceOhm;
  report->impedanceImaginaryOhm = nec->reactanceOhm;
  report->vswr =
      VswrSweep{NecReferenceOhm, nec->sweepGhz, nec->sweepVswr, nec->bandLowGhz, nec->bandHighGhz};
  return true;
}

}  // namespace

bool HelixPatternReport(PatternReport* report, std::string* why) {
  const HelicalResults& page = LastHelicalResults();
  NecReport nec;
  if (!Simulate("helix", "Helix", page.frequencyGhz, report, &nec, why)) return false;
  report->axialRatioDb = nec.axialRatioDb;
  // Matched to its own resistance, only the reactance is left.
  report->notes = {"SWR on its own R  " + Fixed(*nec.ownResistanceVswr, 2)};
  report->pageFigures = {{"gain", Fixed(page.gainDbi, 2) + " dBi"},
                         {"feed", Fixed(page.feedImpedanceOhm, 0) + " ohm"}};
  return true;
}

bool DisconePatternReport(PatternReport* report, std::string* why) {
  const DisconeResults& page = LastDisconeResults();
  NecReport nec;
  if (!Simulate("discone", "Discone", page.frequencyGhz, report, &nec, why)) return false;
  report->principalFigures = false;
  return true;
}

bool CornerPatternReport(PatternReport* report, std::string* why) {
  const CornerResults& page = LastCornerResults();
  NecReport nec;
  if (!Simulate("corner", "Corner reflector", page.frequencyGhz, report, &nec, why)) return false;
  report->pageFigures = {{"gain", Fixed(page.gainDbi, 0) + " dBi"}};
  return true;
}
