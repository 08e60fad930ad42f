// SPDX-License-Identifier: GPL-2.0-or-later
// The discone as the solid disc and cone the template builds: each sheet a wire grid of
// radials and rings, in sectors alike round the axis (NEC-2's rotational symmetry, which
// solves one sector's unknowns in place of all of them). The coaxial feed's annulus at the
// cone's narrow end is a ring of sources across the gap S, one per sector from the cone's
// top edge (W across) up to the disc; the feed is all of them in parallel. The disc's inner
// part is its radials alone, where they lie closer than the rings would. H is the height
// from the disc to the cone's base, so the cone is H - S high. The page gives no wire size:
// the wires are an eighth of the gap in radius, so that the source segment is eight radii
// long. Radials are cut at a tenth of the wavelength of the highest
// frequency of the part of the sweep the model is for, finer towards the feed (each
// segment at most twice its neighbour), with a ring at every segment end of the radials
// but where its chord would be shorter than eight radii.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "nec/designs.h"
#include "nec/jobs.h"
#include "nec/polar.h"

namespace {

// A rim chord of 2.9 cm on the defaults' 58 cm cone at 10 times 0.144 GHz: 0.14 wavelength.
// (Twice as many where the segments are halved.)
constexpr int Sectors = 64;
constexpr long double FeedSegmentRadii = 8.0L;
constexpr long double ShortestChordRadii = 8.0L;
// Elevation from straight down to straight up in one-degree steps, phi = 0 (the model is
// the same all round); theta 180 is straight down.
const NecPatternCut ElevationPlane = {0.0f, 1.0f, 181, 0.0f, 0.0f, 1};

// A radial from `from` to `to`, cut finer towards `from`, with a ring of one sector at the
// end of each of its segments, so that rings and radials meet at segment ends; none where
// its chord would be shorter than ShortestChordRadii.
void AddRadialWithRings(NecPoint from, NecPoint to, float radiusM, long double firstM,
                        long double longestM, int sectors, std::vector<NecWire>* wires) {
  const size_t first = wires->size();
  AddTaperedWire(from, to, radiusM, firstM, longestM, wires);
  const size_t last = wires->size();
  const long double sector = 2 * Pi / sectors;
  for (size_t w = first; w < last; ++w) {
    const NecWire radial = (*wires)[w];
    for (int i = 1; i <= radial.segments; ++i) {
      const long double t = static_cast<long double>(i) / radial.segments;
      const long double r = radial.from.xM + (radial.to.xM - radial.from.xM) * t;
      const long double z = radial.from.zM + (radial.to.zM - radial.from.zM) * t;
      if (2 * r * std::sin(sector / 2) < ShortestChordRadii * radiusM) continue;
      wires->push_back({PolarPoint(r, 0, z), PolarPoint(r, sector, z), radiusM, 1});
    }
  }
}

}  // namespace

NecModel DisconeModel(const DisconeDesign& d, long double topGhz, long double maxSegment) {
  const long double shortestM = NecWavelengthM(std::max<long double>(topGhz, d.frequencyGhz));
  const long double gapM = d.gapM;
  const float r = static_cast<float>(gapM / FeedSegmentRadii);
  const long double coneHeightM = static_cast<long double>(d.heightM) - gapM;
  const long double longestM = maxSegment * shortestM;
  const long double topRadiusM = d.coneTopM / 2.0L;
  NecModel model;
  model.title = "discone, disc and cone as wire grids in sectors round the axis";
  model.fedWire = 1;
  model.fedSegment = 1;
  model.rotationSectors =
      static_cast<int>(std::lround(Sectors * NecMaxSegmentWavelengths / maxSegment));
  const NecPoint coneTop = PolarPoint(topRadiusM, 0, 0), discFeed = PolarPoint(topRadiusM, 0, gapM);
  const NecPoint discRim = PolarPoint(d.discDiameterM / 2.0L, 0, gapM);
  const NecPoint coneBase = PolarPoint(d.coneBaseM / 2.0L, 0, -coneHeightM);
  model.wires.push_back({coneTop, discFeed, r, 1});
  model.wires.push_back({{0, 0, d.gapM}, discFeed, r, 1});
  AddRadialWithRings(discFeed, discRim, r, gapM, longestM, model.rotationSectors, &model.wires);
  AddRadialWithRings(coneTop, coneBase, r, gapM, longestM, model.rotationSectors, &model.wires);
  return model;
}

NecRun DisconeRun(const DisconeDesign& d) {
  const long double mhz = d.frequencyGhz * 1000.0L;
  NecRun run{static_cast<float>(mhz), 0.0f, 0.0f, 0, {ElevationPlane}, true};
  SetSweep(mhz, DisconeSweepLowest, DisconeSweepHighest, DisconeSweepStep, &run);
  run.sources = Sectors;
  return run;
}

NecJob DisconeJob(const DisconeDesign& d) {
  return {DisconeModel(d, d.frequencyGhz * DisconeSweepHighest), DisconeRun(d)};
}

std::vector<NecJob> DisconeJobs(const DisconeDesign& d) {
  return SplitRun(DisconeRun(d),
                  [&](long double topMhz) { return DisconeModel(d, topMhz / 1000.0L); });
}
