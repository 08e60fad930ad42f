// SPDX-License-Identifier: GPL-2.0-or-later
// The helix: the unrolled winding former, which wraps round a tube of the helix's inside
// diameter with the conductor's path on it, and the reflector (ground plane).
#include <algorithm>
#include <cmath>

#include "calculators/helical.h"
#include "templates/drawings.h"
#include "templates/parts.h"

namespace {

using Ext = long double;

constexpr Ext Pi = 3.141592653589793238463L;

}  // namespace

bool HelixDrawing(Drawing* drawing) {
  const HelicalResults& helix = LastHelicalResults();
  const float inside = helix.insideDiameterMm, pitch = helix.turnSpacingMm,
              plane = helix.groundPlaneDiameterMm;
  const float spacing = helix.groundPlaneSpacingMm, length = helix.lengthMm,
              conductorLength = helix.conductorLengthMm;
  const float conductor = helix.conductorDiameterMm, turns = helix.turns;
  if (!UsableLengths({inside, pitch, plane, spacing, length, conductorLength, conductor, turns}))
    return false;
  const float circumference = static_cast<float>(Pi * inside);
  const float tab = TabWidth(circumference);

  drawing->title = "Helix " + Fixed(helix.frequencyGhz, 3) + " GHz " + Fixed(turns, 2) + " turns " +
                   Fixed(helix.gainDbi, 2) + " dBi";
  drawing->inputs = {"Design frequency = " + Fixed(helix.frequencyGhz, 3) + " GHz",
                     "Number of turns = " + Fixed(turns, 2),
                     "Conductor diameter = " + Fixed(conductor, 2) + " mm",
                     "Antenna gain = " + Fixed(helix.gainDbi, 2) + " dBi"};
  drawing->dimensions = {LengthLine("Inside diameter (former tube)", inside),
                         LengthLine("Turn spacing (c-c)", pitch),
                         LengthLine("Ground plane diameter", plane),
                         LengthLine("Ground plane spacing GS", spacing),
                         LengthLine("Length A to B", length),
                         LengthLine("Conductor length", conductorLength),
                         LengthLine("Conductor diameter", conductor),
                         LengthLine("Former circumference", circumference),
                         LengthLine("Tab width", tab)};
  drawing->notes = {"Wrap the former round the tube, glue it on the tab;",
                    "wind the conductor's centre along the lines,",
                    "starting GS above the ground plane."};

  Part former{"Winding former", {}};
  AddWrap(&former, circumference, length, tab);
  const float numberSize = std::clamp(pitch / 3, 1.0f, 3.5f);
  const int wholeTurns = static_cast<int>(std::ceil(turns));
  for (int k = 0; k < wholeTurns; ++k) {
    const Ext y0 = static_cast<Ext>(pitch) * k;
    const Ext share =
        std::min<Ext>(1.0L, static_cast<Ext>(turns) - k);  // the last turn may be part of one
    former.shapes.push_back(
        Line{{0, static_cast<float>(y0)},
             {static_cast<float>(circumference * share), static_cast<float>(y0 + pitch * share)},
             Stroke::Mark});
    former.shapes.push_back(Text{{1, static_cast<float>(y0 + pitch * 0.5L + numberSize / 2)},
                                 std::to_string(k + 1),
                                 numberSize,
                                 Anchor::Left});
  }
  former.shapes.push_back(
      Dimension{{circumference, 0}, {0, 0}, -3, LengthLine("pi x inside diameter", circumference)});
  former.shapes.push_back(Dimension{{0, 0}, {0, length}, -3, LengthLine("Length A to B", length)});
  drawing->parts.push_back(former);

  Part reflector{"Reflector (ground plane)", {}};
  AddDisc(&reflector, plane);
  reflector.shapes.push_back(Arc{{0, 0}, inside / 2, 0, 360, Stroke::Mark});
  reflector.shapes.push_back(Dimension{
      {-plane / 2, 0}, {plane / 2, 0}, plane / 2 + 3, LengthLine("Ground plane diameter", plane)});
  AddLabel(&reflector, {0, plane / 4}, "Reflector", std::clamp(plane / 20, 1.5f, 3.5f));
  drawing->parts.push_back(reflector);
  return true;
}
