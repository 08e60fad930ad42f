// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/aperture_report_parts.h"

#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "radiation/feed.h"
#include "radiation/phase_centre.h"
#include "radiation/w2imu_modes.h"

namespace {

// Turns one plane's power ratios into dBi and its phases from radians into degrees. The angles in
// gains must be at least as many as the values in g; an empty phase leaves phaseDeg empty.
PatternPlane Plane(const char* name, const PlaneGains& gains, const std::vector<double>& g,
                   const std::vector<double>& phase, double peak) {
  PatternPlane plane;
  plane.name = name;
  // The floor hangs from the peak passed in, which both planes share, so they bottom out at the
  // same level: a peak of 100 (20 dBi) gives 1e-6, or -60 dBi. It also keeps a zero out of the
  // logarithm.
  const double floor = peak * std::pow(10.0, -PatternFloorBelowPeakDb / 10);
  for (size_t i = 0; i < g.size(); ++i) {
    plane.thetaDeg.push_back(static_cast<float>(gains.thetaDeg[i]));
    plane.gainDbi.push_back(static_cast<float>(10 * std::log10(std::max(g[i], floor))));
  }
  for (double p : phase) plane.phaseDeg.push_back(static_cast<float>(p * DegreesPerRadian));
  return plane;
}

FeedOnDish OnDish(const PlaneGains& gains, double fOverD) {
  const EdgeTaper taper = EdgeTaperAt(gains, fOverD);
  return {static_cast<float>(fOverD), static_cast<float>(taper.eDb), static_cast<float>(taper.hDb),
          static_cast<float>(FeedEfficiencyAt(gains, fOverD).total)};
}

}  // namespace

// Takes one peak over both planes, for the gain and for the floor of each. Neither gains.e nor
// gains.h may be empty, since the largest element is dereferenced.
void SetAperturePlanes(const PlaneGains& gains, PatternReport* report) {
  const double peak = std::max(*std::max_element(gains.e.begin(), gains.e.end()),
                               *std::max_element(gains.h.begin(), gains.h.end()));
  report->method = "aperture integration";
  report->gainDbi = static_cast<float>(10 * std::log10(peak));
  report->planes = {Plane("E", gains, gains.e, gains.phaseE, peak),
                    Plane("H", gains, gains.h, gains.phaseH, peak)};
  report->backLobePredicted = false;
  // Set only when there are E phases to refer to; otherwise the field stays as the caller left it.
  if (!gains.phaseE.empty()) report->phaseReference = "mouth";
}

// Gathers the figures at the dish page's F/D, at the design F/D if given, and over a sweep of F/D.
// Lengths come in wavelengths and leave in mm.
FeedBlock FeedFigures(const PlaneGains& gains, float dishFdRatio, double wavelengthMm,
                      std::optional<float> designFOverD) {
  FeedBlock feed;
  const double fOverD = dishFdRatio;
  feed.dishPage = OnDish(gains, fOverD);
  if (designFOverD) feed.design = OnDish(gains, *designFOverD);
  const std::vector<FeedEfficiency> sweep = FeedEfficiencySweep(gains);
  for (const FeedEfficiency& f : sweep)
    feed.efficiency.push_back({static_cast<float>(f.fOverD), static_cast<float>(f.spillover),
                               static_cast<float>(f.illumination), static_cast<float>(f.total)});
  feed.bestFOverD = static_cast<float>(BestFOverD(sweep));
  for (const FeedEfficiencyRow& row : feed.efficiency)
    feed.bestTotal = std::max(feed.bestTotal, row.total);
  feed.stillRising = SweepStillRising(sweep);
  // Without phase centres the block stays unset, and the rest of the figures still stand.
  if (const std::optional<PhaseCentres> centres = FeedPhaseCentres(gains)) {
    PhaseCentreBlock block;
    block.eMm = static_cast<float>(centres->e * wavelengthMm);
    block.hMm = static_cast<float>(centres->h * wavelengthMm);
    block.meanMm = static_cast<float>(centres->mean * wavelengthMm);
    // An offset of minus the mean centre brings that centre to the focus; 0 leaves the phase
    // reference there, so the two totals show what refocusing changes.
    block.totalCentreAtFocus = static_cast<float>(TotalWithPhase(gains, fOverD, -centres->mean));
    block.totalReferenceAtFocus = static_cast<float>(TotalWithPhase(gains, fOverD, 0));
    for (const DefocusPoint& p : DefocusCurve(gains, fOverD, centres->mean))
      block.defocus.push_back(
          {static_cast<float>(p.offset * wavelengthMm), static_cast<float>(p.total)});
    feed.phaseCentre = block;
  }
  return feed;
}

bool SetFeedReport(const std::optional<PageFeed>& horn, float dishFdRatio,
                   std::optional<float> designFOverD, PatternReport* report) {
  // Returns before anything is written, so the report is untouched when there is no horn.
  if (!horn) return false;
  report->frequencyGhz = horn->frequencyGhz;
  SetAperturePlanes(horn->gains, report);
  report->feed = FeedFigures(horn->gains, dishFdRatio,
                             MetresPerGigahertzWave * 1000 / horn->frequencyGhz, designFOverD);
  return true;
}

// The gains hold for lengths in wavelengths, so the pattern is used unchanged at dishGhz, and the
// mm figures use the dish's wavelength, not the feed's own.
DishFeed FeedOnThisDish(const char* name, const PlaneGains& gains, float feedGhz, float dishGhz,
                        double fOverD, double diameterWavelengths) {
  DishFeed f;
  f.feed = name;
  f.frequencyGhz = feedGhz;
  f.scaled = feedGhz != dishGhz;
  const double wavelengthMm = MetresPerGigahertzWave * 1000 / dishGhz;
  const std::optional<PhaseCentres> centres = FeedPhaseCentres(gains);
  // With no centres found, zeros put the reference point at the focus and report 0 mm for all
  // three.
  const PhaseCentres c = centres ? *centres : PhaseCentres{0, 0, 0};
  const double total = TotalWithPhase(gains, fOverD, -c.mean);
  f.spillover = static_cast<float>(FeedEfficiencyAt(gains, fOverD).spillover);
  // Stored as computed; only the gain below limits it to 1e-12. A total of 0.6 on a dish 10
  // wavelengths across gives 0.6 (10 pi)^2, about 592 or 27.7 dBi.
  f.total = static_cast<float>(total);
  // A feed that lights nothing of the dish (all its field out of phase) has no decibels.
  f.gainDbi = static_cast<float>(
      10 * std::log10(std::max(total, 1e-12) * std::pow(Pi * diameterWavelengths, 2)));
  const EdgeTaper taper = EdgeTaperAt(gains, fOverD);
  f.edgeTaperEDb = static_cast<float>(taper.eDb);
  f.edgeTaperHDb = static_cast<float>(taper.hDb);
  f.phaseCentreEMm = static_cast<float>(c.e * wavelengthMm);
  f.phaseCentreHMm = static_cast<float>(c.h * wavelengthMm);
  f.phaseCentreMeanMm = static_cast<float>(c.mean * wavelengthMm);
  return f;
}

// diameterA, lengthB and the step angle act only through the mode content; the mouth itself is
// diameterB. The 0 stands where ConicalPageFeed passes d^2 / (8 lambda apex), so no flare
// curvature is counted.
PlaneGains W2imuGains(double diameterA, double diameterB, double lengthB, double stepAngleDeg) {
  const ModeContent modes = DualModeContent({diameterA, diameterB, lengthB, stepAngleDeg});
  return RoundMouthPattern({diameterB, 0, modes.tmToTe, modes.tmPhaseDeg});
}
