// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector: the dipole along z at S from the apex on the +x axis, fed at its
// middle segment, and each panel as rods parallel to it, at most a tenth of a wavelength
// apart, a rod at the apex and one at each edge. Rods so close act as a sheet for a wave
// polarised along them. Every wire is 0.003 wavelength in radius.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "nec/designs.h"
#include "nec/jobs.h"

namespace {

constexpr long double RodSpacingWavelengths = 0.1L;
constexpr long double WireWavelengths = 0.003L;
constexpr long double DipoleSegmentShare = 0.2L;  // of the longest segment
// The beam is along +x. E plane: the xz plane, theta 0..90 at phi 0 and at phi 180; H plane:
// the xy plane, phi 0..180 at theta 90. One-degree steps.
const NecPatternCut EPlaneFront = {0.0f, 1.0f, 91, 0.0f, 0.0f, 1};
const NecPatternCut EPlaneBack = {0.0f, 1.0f, 91, 180.0f, 0.0f, 1};
const NecPatternCut HPlane = {90.0f, 0.0f, 1, 0.0f, 1.0f, 181};

NecWire Rod(long double xM, long double yM, long double lengthM, long double radiusM,
            int segments) {
  return {{static_cast<float>(xM), static_cast<float>(yM), static_cast<float>(-lengthM / 2)},
          {static_cast<float>(xM), static_cast<float>(yM), static_cast<float>(lengthM / 2)},
          static_cast<float>(radiusM),
          segments};
}

}  // namespace

NecModel CornerModel(const CornerDesign& d, long double maxSegment) {
  const long double designWavelengthM = NecWavelengthM(d.frequencyGhz);
  const long double radiusM = WireWavelengths * designWavelengthM;
  // Cut for the top of the sweep.
  const long double wavelengthM = designWavelengthM / CornerSweepHighest;
  const long double half = d.veeAngleDeg / 2.0L * Pi / 180.0L;
  NecModel model;
  model.title = "corner reflector, rods parallel to the dipole";
  model.fedWire = 1;
  // The dipole finer than the rods: its feed impedance settles (within 3 % as the segments
  // halve) only at about a fiftieth of a wavelength, where eight radii allow it.
  const int dipoleSegments =
      NecSegments(d.dipoleLengthM, radiusM, wavelengthM, maxSegment * DipoleSegmentShare, true);
  model.fedSegment = dipoleSegments / 2 + 1;
  model.wires.push_back(Rod(d.apexToDipoleM, 0, d.dipoleLengthM, radiusM, dipoleSegments));
  const int rodSegments = NecSegments(d.panelWidthM, radiusM, wavelengthM, maxSegment, false);
  model.wires.push_back(Rod(0, 0, d.panelWidthM, radiusM, rodSegments));
  const int rods = std::max(
      1, static_cast<int>(
             std::ceil(d.panelLengthM / (RodSpacingWavelengths * designWavelengthM) - 1e-3L)));
  for (int side : {1, -1}) {
    for (int i = 1; i <= rods; ++i) {
      const long double r = static_cast<long double>(d.panelLengthM) * i / rods;
      model.wires.push_back(
          Rod(r * std::cos(half), side * r * std::sin(half), d.panelWidthM, radiusM, rodSegments));
    }
  }
  return model;
}

NecRun CornerRun(const CornerDesign& d) {
  const long double mhz = d.frequencyGhz * 1000.0L;
  NecRun run{static_cast<float>(mhz), 0.0f, 0.0f, 0, {EPlaneFront, EPlaneBack, HPlane}, true};
  SetSweep(mhz, CornerSweepLowest, CornerSweepHighest, CornerSweepStep, &run);
  return run;
}

NecJob CornerJob(const CornerDesign& d) { return {CornerModel(d), CornerRun(d)}; }

long double CornerTrialDipoleM(const CornerDesign& d, int step) {
  return d.dipoleLengthM * (1.0L + CornerTrialStep * step);
}

std::vector<NecJob> CornerJobs(const CornerDesign& d) {
  const NecModel model = CornerModel(d);
  std::vector<NecJob> jobs = SplitRun(CornerRun(d), [&](long double) { return model; });
  for (int step = -1; step <= 1; step += 2) {
    CornerDesign trial = d;
    trial.dipoleLengthM = static_cast<float>(CornerTrialDipoleM(d, step));
    NecRun run = jobs.back().run;
    run.cuts.clear();
    run.averageOverSphere = false;
    run.trials = 0;
    jobs.push_back({CornerModel(trial), run});
  }
  return jobs;
}
