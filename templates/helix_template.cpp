// SPDX-License-Identifier: GPL-2.0-or-later
// The helix: the unrolled winding former, which wraps round a tube of the helix's inside
// diameter with the conductor's path on it, and the reflector (ground plane).
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/maths.h"
#include "calculators/helical.h"
#include "templates/drawings.h"
#include "templates/parts.h"

namespace {

using Ext = long double;

}  // namespace

bool HelixDrawing(const HelicalResults& helix, Drawing* drawing) {
  const float inside = helix.insideDiameterMm, pitch = helix.turnSpacingMm,
              plane = helix.groundPlaneDiameterMm;
  const float spacing = helix.groundPlaneSpacingMm, length = helix.lengthMm,
              conductorLength = helix.conductorLengthMm;
  const float conductor = helix.conductorDiameterMm, turns = helix.turns;
  if (!UsableLengths({inside, pitch, plane, spacing, length, conductorLength, conductor, turns}))
    return false;
  const float circumference = static_cast<float>(Pi * inside);
  const bool right = helix.rightHanded;
  const char* const hand = right ? "right-hand" : "left-hand";
  const float tab = TabWidth(circumference);

  drawing->title = "Helix " + Fixed(helix.frequencyGhz, 3) + " GHz " + Fixed(turns, 2) + " turns " +
                   Fixed(helix.gainDbi, 2) + " dBi";
  drawing->inputs = {"Design frequency = " + Fixed(helix.frequencyGhz, 3) + " GHz",
                     "Number of turns = " + Fixed(turns, 2),
                     "Conductor diameter = " + Fixed(conductor, 2) + " mm",
                     "Antenna gain = " + Fixed(helix.gainDbi, 2) + " dBi",
                     std::string("Winding: ") + hand + " (H on the page turns it over)"};
  drawing->dimensions = {LengthLine("Inside diameter (former tube)", inside),
                         LengthLine("Turn spacing (c-c)", pitch),
                         LengthLine("Ground plane diameter", plane),
                         LengthLine("Ground plane spacing GS", spacing),
                         LengthLine("Length A to B", length),
                         LengthLine("Conductor length", conductorLength),
                         LengthLine("Conductor diameter", conductor),
                         LengthLine("Former circumference", circumference),
                         LengthLine("Tab width", tab)};
  drawing->notes = {
      std::string(right ? "Right" : "Left") + "-hand winding: seen from the feed end A, the",
      std::string("conductor turns ") + (right ? "clockwise" : "anticlockwise") +
          " as it goes away towards B.",
      // A reflection turns the circular sense over.
      std::string("As a dish feed this ") + hand + " helix gives a",
      std::string(right ? "left-hand" : "right-hand") + " circular dish: for the other, wind it " +
          (right ? "left." : "right."),
      "Wrap the former round the tube, printed side out,",
      "and glue it on the tab. Stand the tube with the",
      "ground-plane edge on the reflector: the feed end A",
      "is then GS above it. Lay the conductor's centre along",
      "the line from A, turn after turn, up to B at the top."};

  // y grows downwards on the page, towards the ground plane: the top edge is the end B, the
  // line A lies `length` below it and the former's bottom edge GS further down. Every turn
  // of a right-hand helix rises from left to right, which wrapped printed side out winds
  // clockwise away from A; a left-hand one is its mirror image, rising to the left.
  Part former{std::string("Winding former (") + hand + " helix)", {}};
  AddWrap(&former, circumference, length + spacing, tab);
  former.shapes.push_back(Line{{0, length}, {circumference, length}, Stroke::Mark});
  const float numberSize = std::clamp(pitch / 3, 1.0f, 3.5f);
  const int wholeTurns = static_cast<int>(std::ceil(turns));
  std::vector<Line> path;  // the conductor's centre line, turn by turn from A
  for (int k = 0; k < wholeTurns; ++k) {
    const Ext y0 = static_cast<Ext>(length) - static_cast<Ext>(pitch) * k;
    const Ext share =
        std::min<Ext>(1.0L, static_cast<Ext>(turns) - k);  // the last turn may be part of one
    const Ext rise = circumference * share;
    const float start = right ? 0 : circumference;
    const float end = static_cast<float>(right ? rise : circumference - rise);
    path.push_back(Line{{start, static_cast<float>(y0)},
                        {end, static_cast<float>(y0 - pitch * share)},
                        Stroke::Mark});
    former.shapes.push_back(path.back());
    // The turn's number where it starts, inside the edge.
    former.shapes.push_back(Text{
        {right ? 1 : circumference - 1, static_cast<float>(y0 - pitch * 0.5L + numberSize / 2)},
        std::to_string(k + 1),
        numberSize,
        right ? Anchor::Left : Anchor::Right});
  }
  // The letter A on the feed end's line, inside the gap; the edges explained below the part.
  const float letterSize = std::clamp(spacing * 0.6f, 1.0f, 3.5f);
  former.shapes.push_back(Text{{right ? 1 : circumference - 1, length + (spacing + letterSize) / 2},
                               "A",
                               letterSize,
                               right ? Anchor::Left : Anchor::Right});
  const float noteSize = std::clamp(circumference / 30, 1.5f, 3.5f);
  const std::string below[] = {"Bottom edge: on the ground plane.",
                               LengthLine("A: feed end, GS", spacing) + " above it.",
                               std::string("Top edge: B. ") + (right ? "Right" : "Left") +
                                   "-hand: the turns rise to the " + (right ? "right." : "left.")};
  for (int i = 0; i < 3; ++i) {
    AddLabel(&former, {circumference / 2, length + spacing + 2 + (0.65f + 1.6f * i) * noteSize},
             below[i], noteSize, circumference / 2);
  }
  AddDimension(
      &former,
      Dimension{{circumference, 0}, {0, 0}, -3, LengthLine("pi x inside diameter", circumference)});
  AddDimension(&former, Dimension{{0, 0}, {0, length}, -3, LengthLine("Length A to B", length)});
  drawing->parts.push_back(former);

  // The wire, not cut from the sheet: its first turn from A as the former's marks lay it,
  // for its hand and pitch, with the whole conductor's developed length.
  Part wire{"Helix conductor: turn 1 of " + Fixed(turns, 2) + ", " + hand, {}};
  wire.reference = true;
  const Line first = path.front();
  wire.shapes.push_back(
      Line{{first.a.x, first.a.y - length}, {first.b.x, first.b.y - length}, Stroke::Mark});
  AddLabel(&wire, {circumference / 2, std::min(first.a.y, first.b.y) - length - 2 - noteSize},
           LengthLine("Developed length", conductorLength), noteSize, circumference / 2);
  drawing->parts.push_back(wire);

  Part reflector{"Reflector (ground plane)", {}};
  AddDisc(&reflector, plane);
  reflector.shapes.push_back(Arc{{0, 0}, inside / 2, 0, 360, Stroke::Mark});
  AddDimension(&reflector, Dimension{{-plane / 2, 0},
                                     {plane / 2, 0},
                                     plane / 2 + 3,
                                     LengthLine("Ground plane diameter", plane)});
  AddLabel(&reflector, {0, plane / 4}, "Reflector", std::clamp(plane / 20, 1.5f, 3.5f));
  drawing->parts.push_back(reflector);
  return true;
}
