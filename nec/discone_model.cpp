// SPDX-License-Identifier: GPL-2.0-or-later
// The discone as 16 radial wires for the disc and 16 for the cone (the usual count for a
// wire discone), joined on the axis. The feed is one segment along the axis across the gap
// S, from the middle of the cone's narrow end (reached by 16 short spokes of W / 2) to the
// disc's centre. H is the height from the disc to the cone's base, so the cone is H - S
// high. The page gives no wire size: the wires are an eighth of the gap in radius, so that
// the feed segment is eight radii long. Segments are cut for the top of the sweep, and
// finer towards the feed, each at most twice its neighbour.
#include <cmath>

#include "calc/maths.h"
#include "nec/designs.h"
#include "nec/polar.h"

namespace {

constexpr int Spokes = 16;
constexpr long double FeedSegmentRadii = 8.0L;
// Elevation from straight down to straight up in one-degree steps, phi = 0 (the model is
// the same all round); theta 180 is straight down.
const NecPatternCut ElevationPlane = {0.0f, 1.0f, 181, 0.0f, 0.0f, 1};
constexpr long double SweepStep = 0.1L;  // times the design frequency

}  // namespace

NecModel DisconeModel(const DisconeDesign& d, long double maxSegment) {
  const long double designWavelengthM = NecWavelengthM(d.frequencyGhz);
  const long double shortestM = designWavelengthM / DisconeSweepHighest;
  const long double gapM = d.gapM;
  const float r = static_cast<float>(gapM / FeedSegmentRadii);
  const long double coneHeightM = static_cast<long double>(d.heightM) - gapM;
  const long double longestM = maxSegment * shortestM;
  NecModel model;
  model.title = "discone, 16 wires in the disc and 16 in the cone";
  model.fedWire = 1;
  model.fedSegment = 1;
  model.wires.push_back({{0, 0, 0}, {0, 0, d.gapM}, r, 1});
  for (int j = 0; j < Spokes; ++j) {
    const long double angle = 2 * Pi * j / Spokes;
    AddTaperedWire({0, 0, d.gapM}, PolarPoint(d.discDiameterM / 2.0L, angle, gapM), r, gapM,
                   longestM, &model.wires);
  }
  for (int j = 0; j < Spokes; ++j) {
    const long double angle = 2 * Pi * j / Spokes;
    const NecPoint top = PolarPoint(d.coneTopM / 2.0L, angle, 0);
    model.wires.push_back({{0, 0, 0}, top, r, 1});
    AddTaperedWire(top, PolarPoint(d.coneBaseM / 2.0L, angle, -coneHeightM), r, gapM, longestM,
                   &model.wires);
  }
  return model;
}

NecRun DisconeRun(const DisconeDesign& d) {
  const long double mhz = d.frequencyGhz * 1000.0L;
  const int steps =
      static_cast<int>(std::lround((DisconeSweepHighest - DisconeSweepLowest) / SweepStep)) + 1;
  return {static_cast<float>(mhz),
          static_cast<float>(DisconeSweepLowest * mhz),
          static_cast<float>(SweepStep * mhz),
          steps,
          {ElevationPlane},
          true};
}
