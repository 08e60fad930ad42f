// SPDX-License-Identifier: GPL-2.0-or-later
// The W2IMU feed horn: the wraps of its two cylindrical sections, the flat sector of the
// conical step between them and the end cap, with the probe's place on section A.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "calculators/w2imu.h"
#include "templates/drawings.h"
#include "templates/parts.h"
#include "templates/phase_centre_note.h"

namespace {

using Ext = long double;

// A cylinder unrolled to a rectangle: x runs round it from 0 to the circumference, y along it from
// 0 to length, with a tab for the seam. The sheet's thickness is added to the diameter, so 70 mm
// in 0.5 mm sheet gives pi x 70.5, about 221.5 mm.
Part Wrap(const std::string& name, const std::string& diameterName, float diameter,
          const std::string& lengthName, float length, float tab, float sheetMm) {
  const float circumference = MidCircumference(diameter, sheetMm);
  const std::string round = sheetMm > 0 ? "pi x (" + diameterName + " + " + Fixed(sheetMm, 2) + ")"
                                        : "pi x " + diameterName;
  Part wrap{name, {}};
  AddWrap(&wrap, circumference, length, tab);
  // A tenth of the length, kept within 1.5 to 3.5 mm: a 20 mm section gets 2 mm capitals, a 50 mm
  // one 3.5.
  const float label = std::clamp(length / 10, 1.5f, 3.5f);
  AddDimension(&wrap, Dimension{{circumference, 0}, {0, 0}, -3, LengthLine(round, circumference)});
  AddDimension(&wrap, Dimension{{0, 0}, {0, length}, -3, LengthLine(lengthName, length)});
  // Right of the middle, where the probe's mark and its dimension on section A are not.
  AddLabel(&wrap, {circumference * 0.72f, length * 0.6f}, name, label);
  return wrap;
}

}  // namespace

bool W2imuDrawing(const W2imuResults& horn, Drawing* drawing) {
  const float angle = horn.flareAngleDeg, diameterB = horn.diameterBMm, lengthB = horn.lengthBMm,
              diameterA = horn.diameterAMm, lengthA = horn.lengthAMm;
  const float probeLength = horn.probeLengthMm, probePosition = horn.probePositionMm;
  // Tested before anything is written, so a false return leaves the drawing as it was. B must be
  // the wider end, or the step would have no positive slant, and at 90 degrees or more there is no
  // cone to unroll.
  if (!UsableLengths({angle, diameterB, lengthB, diameterA, lengthA, probeLength, probePosition}) ||
      diameterB <= diameterA || angle >= 90) {
    return false;
  }
  const Ext sine = std::sin(angle / ExactDegreesPerRadian);
  const float sheet = drawing->sheetMm;
  // A cone's slant radius is its end's radius over the sine of the angle from the axis, before the
  // sheet's thickness is allowed for. With B = 100 mm, A = 70 mm and 30 degrees: 50 / 0.5 = 100 mm
  // outer, 35 / 0.5 = 70 mm inner.
  const float outer = MidSectorRadius(static_cast<float>(diameterB / 2.0L / sine),
                                      static_cast<float>(sine), sheet),
              inner = MidSectorRadius(static_cast<float>(diameterA / 2.0L / sine),
                                      static_cast<float>(sine), sheet);
  // The flat arc must be as long as the rim it becomes: at 30 degrees the sector spans 180
  // degrees, and half a circle of radius 100 mm is the full rim of a 100 mm diameter.
  const float developed = static_cast<float>(360.0L * sine);
  const float slant = static_cast<float>(static_cast<Ext>(outer) - inner);
  // One tab width, taken from the larger circumference, serves both wraps and the step.
  const float tab = TabWidth(static_cast<float>(Pi * diameterB));

  drawing->title =
      "W2IMU feed horn " + Fixed(horn.frequencyGhz, 3) + " GHz F/D " + Fixed(horn.fdRatio, 2);
  drawing->inputs = {"Frequency = " + Fixed(horn.frequencyGhz, 3) + " GHz",
                     "F/D ratio = " + Fixed(horn.fdRatio, 2),
                     std::string("Design: ") + (horn.scaled ? "scaled" : "formulas")};
  drawing->dimensions = {LengthLine("Diameter A", diameterA),
                         LengthLine("Length A", lengthA),
                         LengthLine("Diameter B", diameterB),
                         LengthLine("Length B", lengthB),
                         AngleLine("Step angle", angle),
                         LengthLine("Probe length", probeLength),
                         LengthLine("Probe position (from end cap)", probePosition),
                         LengthLine("Step slant length", slant),
                         LengthLine("Tab width", tab)};
  drawing->developed = {LengthLine("Step sector outer radius", outer),
                        LengthLine("Step sector inner radius", inner),
                        AngleLine("Step sector angle", developed)};
  drawing->notes = {"The top edge of section A's wrap is the end cap's",
                    "end; the cross marks the probe's hole.", SheetNote(sheet)};
  const std::optional<float> phaseCentre = PhaseCentreFromMouthMm(W2imuPageFeed(horn));
  for (const std::string& line : PhaseCentreNote(phaseCentre)) drawing->notes.push_back(line);

  Part sectionA = Wrap("Section A wrap", "Diameter A", diameterA, "Length A", lengthA, tab, sheet);
  // Half the circumference from either edge, so the probe ends up opposite the seam once the wrap
  // is rolled. Its y is measured from the edge at 0, the end cap's end.
  const float probeX = MidCircumference(diameterA, sheet) / 2;
  const float arm = std::min(4.0f, lengthA / 8);
  AddCentreMark(&sectionA, {probeX, probePosition}, arm);
  const float probeLabel = std::clamp(lengthA / 10, 1.5f, 3.5f);
  // Left of the cross by its arm, 1 mm and two label heights: with a 40 mm section, 4 + 1 + 7 = 12
  // mm.
  AddLabel(&sectionA, {probeX - arm - 1 - 2 * probeLabel, probePosition}, "Probe", probeLabel);
  // push_back copies the part, so the probe's mark and label have to be added before this.
  drawing->parts.push_back(sectionA);
  drawing->parts.push_back(
      Wrap("Section B wrap", "Diameter B", diameterB, "Length B", lengthB, tab, sheet));

  Part step{"Conical step", {}};
  AddSector(&step, outer, inner, developed, tab);
  AddDimension(&step, Dimension{{0, 0}, {0, outer}, -4, LengthLine("R", outer)});
  AddSectorLabel(&step, outer, inner, developed, "Conical step", std::clamp(slant / 6, 1.5f, 3.5f));
  drawing->parts.push_back(step);

  Part cap{"End cap", {}};
  AddDisc(&cap, diameterA);
  // Measured across the disc's middle, with the offset 3 mm more than the radius to bring the
  // dimension line outside the rim: 38 mm for a 70 mm cap.
  AddDimension(&cap, Dimension{{-diameterA / 2, 0},
                               {diameterA / 2, 0},
                               diameterA / 2 + 3,
                               LengthLine("Diameter A", diameterA)});
  drawing->parts.push_back(cap);
  return true;
}
