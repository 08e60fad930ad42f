// SPDX-License-Identifier: GPL-2.0-or-later
// The helix, its feed and its ground plane. The conductor rises straight from the plane at
// the helix's radius for the gap GS, fed where it leaves the plane, and then winds as
// straight chords, one segment each. The ground plane is a spider's web of radials and
// rings rather than a square grid: it keeps the page's round edge, puts a junction under
// the feed (a ring at the helix's radius), and its rings carry the plane's circling
// currents that radials alone could not. Radials and rings are spaced at most a tenth of a
// wavelength apart at the rim, as the method asks of a wire grid standing for a surface.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "nec/designs.h"
#include "nec/jobs.h"
#include "nec/polar.h"

namespace {

constexpr int GroundRadials = 32;
constexpr long double GroundMeshWavelengths = 0.1L;
// Thin enough that the shortest ring segment (at the helix's radius, about 0.036 wavelength
// for 32 radials) is eight radii long.
constexpr long double GroundWireWavelengths = 0.004L;
// The beam is along +z; the plane through the axis is phi = 0, in one-degree steps.
const NecPatternCut AxialPlane = {0.0f, 1.0f, 181, 0.0f, 0.0f, 1};

void AddGroundPlane(NecModel* model, long double helixRadiusM, long double rimM,
                    long double wavelengthM, long double maxSegment) {
  const long double radiusM = GroundWireWavelengths * wavelengthM * HelixSweepHighest;
  std::vector<long double> rings = {helixRadiusM};
  const int outer = std::max(1, static_cast<int>(std::ceil((rimM - helixRadiusM) /
                                                           (GroundMeshWavelengths * wavelengthM))));
  for (int i = 1; i <= outer; ++i)
    rings.push_back(helixRadiusM + (rimM - helixRadiusM) * i / outer);
  for (int j = 0; j < GroundRadials; ++j) {
    const long double angle = 2 * Pi * j / GroundRadials;
    long double inner = 0;
    for (long double r : rings) {
      const int n = NecSegments(r - inner, radiusM, wavelengthM, maxSegment, false);
      model->wires.push_back(
          {PolarPoint(inner, angle, 0), PolarPoint(r, angle, 0), static_cast<float>(radiusM), n});
      inner = r;
    }
  }
  for (long double r : rings) {
    for (int j = 0; j < GroundRadials; ++j) {
      const long double a0 = 2 * Pi * j / GroundRadials, a1 = 2 * Pi * (j + 1) / GroundRadials;
      const long double chord = 2 * r * std::sin(Pi / GroundRadials);
      const int n = NecSegments(chord, radiusM, wavelengthM, maxSegment, false);
      model->wires.push_back(
          {PolarPoint(r, a0, 0), PolarPoint(r, a1, 0), static_cast<float>(radiusM), n});
    }
  }
}

}  // namespace

NecModel HelixModel(const HelixDesign& d, long double maxSegment) {
  // Cut for the top of the sweep; the ground wires' radius is the design wavelength's.
  const long double wavelengthM = NecWavelengthM(d.frequencyGhz * HelixSweepHighest);
  const long double a = d.meanDiameterM / 2.0L;
  const long double radiusM = d.conductorDiameterM / 2.0L;
  const long double gap = d.groundGapM;
  NecModel model;
  model.title = "axial-mode helix over a ground plane";
  model.fedWire = 1;
  model.fedSegment = 1;
  model.wires.push_back({PolarPoint(a, 0, 0), PolarPoint(a, 0, gap), static_cast<float>(radiusM),
                         NecSegments(gap, radiusM, wavelengthM, maxSegment, false)});

  const long double turnLength = std::hypot(2 * Pi * a, static_cast<long double>(d.turnSpacingM));
  const int perTurn =
      std::max(3, static_cast<int>(std::ceil(turnLength / (maxSegment * wavelengthM))));
  const long double sense = d.rightHanded ? 1.0L : -1.0L;
  // A fraction of a turn is shared out among the chords, so that none is a sliver.
  const int chords = std::max(1, static_cast<int>(std::lround(d.turns * perTurn)));
  for (int i = 0; i < chords; ++i) {
    const long double t0 = static_cast<long double>(d.turns) * i / chords;
    const long double t1 = static_cast<long double>(d.turns) * (i + 1) / chords;
    model.wires.push_back({PolarPoint(a, sense * 2 * Pi * t0, gap + d.turnSpacingM * t0),
                           PolarPoint(a, sense * 2 * Pi * t1, gap + d.turnSpacingM * t1),
                           static_cast<float>(radiusM), 1});
  }
  AddGroundPlane(&model, a, d.groundPlaneDiameterM / 2.0L, wavelengthM, maxSegment);
  return model;
}

NecRun HelixRun(const HelixDesign& d) {
  const long double mhz = d.frequencyGhz * 1000.0L;
  NecRun run{static_cast<float>(mhz), 0.0f, 0.0f, 0, {AxialPlane}, true};
  SetSweep(mhz, HelixSweepLowest, HelixSweepHighest, HelixSweepStep, &run);
  return run;
}

NecJob HelixJob(const HelixDesign& d) { return {HelixModel(d), HelixRun(d)}; }

std::vector<NecJob> HelixJobs(const HelixDesign& d) {
  const NecModel model = HelixModel(d);
  return SplitRun(HelixRun(d), [&](long double) { return model; });
}
