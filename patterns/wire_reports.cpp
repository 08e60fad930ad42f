// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated pattern beside the figures the page gives by its rules of thumb, so that both
// can be seen: the page's gain, and the helix's feed impedance.
#include "patterns/wire_reports.h"

#include <cmath>
#include <cstdio>

#include "patterns/wire_designs.h"

namespace {

// Text longer than 31 characters is cut by snprintf, not written past the buffer. 2.346 to 2
// decimals gives "2.35".
std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Does what the three reports share; each adds its own figures after it. The report is touched
// only once the simulation has succeeded. Planes and notes are appended, so the report should come
// without any.
bool Simulate(const WireDesign& design, const std::string& deckName, float frequencyGhz,
              PatternReport* report, NecReport* nec, std::string* why) {
  Expected<NecReport> simulated = SimulateWireAntenna(design, deckName);
  if (simulated.IsFailed()) {
    *why = simulated.Message();
    return false;
  }
  *nec = std::move(simulated).Value();
  // The page's frequency, not one read from the run.
  report->frequencyGhz = frequencyGhz;
  report->method = "NEC-2 (nec2c)";
  report->gainDbi = nec->gainDbi;
  for (const NecPlane& p : nec->planes) {
    // The empty last member is the phase, which these planes do not carry.
    report->planes.push_back({p.name, p.angleDeg, p.gainDbi, p.crossPolar, {}});
  }
  report->impedanceRealOhm = nec->resistanceOhm;
  report->impedanceImaginaryOhm = nec->reactanceOhm;
  report->powerBalance = nec->powerBalance;
  // Has to be set before the loop below, which adds the bands through the optional. The bands stay
  // out of the file unless a caller sets bandsInFile.
  report->vswr = VswrSweep{NecReferenceOhm, nec->sweepGhz, nec->sweepVswr, {}};
  for (const NecBand& b : nec->bands) report->vswr->bands.push_back({b.lowGhz, b.highGhz});
  // On a line of the feed's own resistance R only the reactance mismatches.
  for (const NecBand& b : nec->ownBands) {
    // A band from 1.25 to 1.31 GHz reads "2:1 on R 1.250-1.310".
    report->notes.push_back("2:1 on R " + Fixed(b.lowGhz, 3) + "-" + Fixed(b.highGhz, 3));
  }
  return true;
}

}  // namespace

bool HelixPatternReport(const HelicalResults& page, const std::string& deckName,
                        PatternReport* report, std::string* why) {
  NecReport nec;
  if (!Simulate(HelixDesignOf(page), deckName, page.frequencyGhz, report, &nec, why)) return false;
  // Replaces the default unit, as the helix's gain is a circular one.
  report->gainUnit = "dBic";
  report->axialRatioDb = nec.axialRatioDb;
  report->backGainDbi = nec.backTotalDbi;
  // A quarter-wave line of the geometric mean matches the feed's resistance to 50 ohm.
  report->quarterWaveMatchOhm =
      static_cast<float>(std::sqrt(static_cast<long double>(NecReferenceOhm) * nec.resistanceOhm));
  // The page's own estimates, for the screen to show beside the simulated figures.
  report->pageFigures = {{"gain", Fixed(page.gainDbi, 2) + " dBi"},
                         {"feed", Fixed(page.feedImpedanceOhm, 0) + " ohm"}};
  return true;
}

bool DisconePatternReport(const DisconeResults& page, const std::string& deckName,
                          PatternReport* report, std::string* why) {
  NecReport nec;
  if (!Simulate(DisconeDesignOf(page), deckName, page.frequencyGhz, report, &nec, why))
    return false;
  // Leaves out beamwidths, sidelobes and front-to-back for the discone's elevation cut.
  report->principalFigures = false;
  // The sweep is certain to be there, since Simulate sets it before it returns true.
  report->vswr->bandsInFile = true;
  return true;
}

bool CornerPatternReport(const CornerResults& page, const std::string& deckName,
                         PatternReport* report, std::string* why) {
  NecReport nec;
  if (!Simulate(CornerDesignOf(page), deckName, page.frequencyGhz, report, &nec, why)) return false;
  // The resistance and ratio belong to the resonant length, so without one all three stay empty.
  // It comes in metres: 0.145 becomes 145 mm.
  if (nec.resonantDipoleM) {
    report->resonantDipoleMm = *nec.resonantDipoleM * 1000.0f;
    report->resonantResistanceOhm = nec.resonantResistanceOhm;
    report->resonantVswr = nec.resonantVswr;
  }
  // Rounded to whole units, so a gain of 11.6 shows as "12 dBi".
  report->pageFigures = {{"gain", Fixed(page.gainDbi, 0) + " dBi"},
                         {"D", Fixed(page.dipoleLengthDMm, 0) + " mm"}};
  return true;
}
