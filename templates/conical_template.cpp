// SPDX-License-Identifier: GPL-2.0-or-later
// The conical horn: the flat annular sector that rolls into its cone.
#include <algorithm>

#include "calculators/horns.h"
#include "templates/drawings.h"
#include "templates/parts.h"
#include "templates/phase_centre_note.h"

// Draws the horn's wall as a flat sector and fills the lists printed beside it. The horn's lengths
// are checked first, so a refused horn returns false with *drawing untouched. drawing->sheetMm
// must be set before the call, since both arc radii and the tables depend on it. Title, inputs,
// dimensions and notes are replaced, while the finished wall is appended to parts.
bool ConicalHornDrawing(const ConicalHornResults& horn, Drawing* drawing) {
  const float mouth = horn.diameterMm, angle = horn.developedAngleDeg;
  const float s1 = horn.slantS1Mm, s2 = horn.slantS2Mm;
  const float guide = horn.guideDiameterMm;
  if (!UsableLengths({mouth, angle, s1, s2, guide, horn.axialLengthMm}) || s1 >= s2 || angle >= 360)
    return false;
  // The wall's sine to the axis: the mouth's circumference is angle/360 of the circle of S2.
  const float sine = angle / 360;
  // With S2 = 200 and an angle of 90 degrees the sine is 0.25, which makes the mouth 2 * 200 *
  // 0.25 = 100 mm across.
  const float outer = MidSectorRadius(s2, sine, drawing->sheetMm);
  const float inner = MidSectorRadius(static_cast<float>(static_cast<long double>(s2) - s1), sine,
                                      drawing->sheetMm);
  // Taken from the inside length S2, not from outer, so the tab does not change with the sheet's
  // thickness.
  const float tab = TabWidth(s2);

  drawing->title = "Conical horn " + Fixed(horn.frequencyGhz, 3) + " GHz " +
                   Fixed(horn.requiredGainDbi, 2) + " dBi";
  drawing->inputs = {"Design frequency = " + Fixed(horn.frequencyGhz, 3) + " GHz",
                     "Required gain = " + Fixed(horn.requiredGainDbi, 2) + " dBi",
                     "Waveguide diameter = " + Fixed(guide, 2) + " mm"};
  drawing->dimensions = {LengthLine("S2 (apex to mouth)", s2),
                         LengthLine("S2 - S1 (apex to throat)", s2 - s1),
                         AngleLine("Developed angle", angle),
                         LengthLine("S1 (throat to mouth)", s1),
                         LengthLine("Mouth diameter", mouth),
                         LengthLine("Waveguide diameter", guide),
                         LengthLine("Axial length", horn.axialLengthMm),
                         LengthLine("Tab width", tab)};
  drawing->notes = {"Roll the sector until the cut edge meets the fold",
                    "line and solder it onto the tab.", SheetNote(drawing->sheetMm)};
  const std::optional<float> phaseCentre = PhaseCentreFromMouthMm(ConicalPageFeed(horn));
  for (const std::string& line : PhaseCentreNote(phaseCentre)) drawing->notes.push_back(line);
  if (drawing->sheetMm > 0) {
    drawing->developed = {LengthLine("Sector outer radius (mid-sheet)", outer),
                          LengthLine("Sector inner radius (mid-sheet)", inner)};
  }

  Part wall{"Horn wall (rolls into the cone)", {}};
  AddSector(&wall, outer, inner, angle, tab);
  // The line runs down the page from the apex, so the negative offset puts it 4 mm to the left, at
  // x = -4. It is named S2 only while outer is not developed for a sheet.
  AddDimension(
      &wall,
      Dimension{{0, 0}, {0, outer}, -4, LengthLine(drawing->sheetMm > 0 ? "R" : "S2", outer)});
  // Short walls get smaller text: S1 = 20 gives 2.5 mm, and from 28 mm on it stays at 3.5.
  AddSectorLabel(&wall, outer, inner, angle, AngleLine("Angle", angle), std::min(3.5f, s1 / 8));
  drawing->parts.push_back(wall);
  return true;
}
