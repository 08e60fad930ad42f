// SPDX-License-Identifier: GPL-2.0-or-later
// The pyramidal horn: its four flat panels, two broad walls and two narrow walls, which are
// soldered together along their slanted edges. The broad walls stand between the narrow
// walls, whose tabs fold over the broad walls' outsides: with sheet t thick the narrow walls
// reach across the broad walls' edges, so they are cut 2t wider than the inside height.
#include <algorithm>
#include <cmath>

#include "calculators/horns.h"
#include "templates/drawings.h"
#include "templates/parts.h"
#include "templates/phase_centre_note.h"

namespace {

// A panel with parallel sides `throat` and `mouth`, `height` apart, and slanted edges of
// length `corner`.
Part Panel(const std::string& name, const std::string& throatName, float throat,
           const std::string& mouthName, float mouth, const std::string& heightName, float height,
           float corner, float tab) {
  Part panel{name, {}};
  // The outline must come first: the dimensions and labels below are placed by testing them
  // against what the part already holds.
  AddTrapezoid(&panel, throat, mouth, height, tab);
  // A tenth of the smaller extent, within limits: a panel with a mouth of 60 and a height of 25
  // gets 2.5.
  const float label = std::clamp(std::min(mouth, height) / 10, 1.5f, 3.5f);
  // The throat is measured from right to left and the mouth from left to right, so the same offset
  // moves the two dimensions in opposite directions on the page.
  AddDimension(&panel,
               Dimension{{throat / 2, 0}, {-throat / 2, 0}, -3, LengthLine(throatName, throat)});
  AddDimension(
      &panel,
      Dimension{{-mouth / 2, height}, {mouth / 2, height}, -3, LengthLine(mouthName, mouth)});
  // The height beside the panel, left of its tab, clear of the labels in the middle.
  const float side = -mouth / 2 - tab - 3;
  AddDimension(&panel, Dimension{{side, height}, {side, 0}, 0, LengthLine(heightName, height)});
  AddLabel(&panel, {0, height * 0.6f}, name, label);
  // Set 1.6 letter heights below the name, and added after it, so that it is also tested against
  // the name.
  AddLabel(&panel, {0, height * 0.6f + label * 1.6f}, LengthLine("CL", corner), label);
  return panel;
}

}  // namespace

// How much wider a trapezoid grows when both its slanted edges move out by `offset` at right
// angles to themselves: 2 offset / cos of the edge's slope to the height.
float WidenedBy(float top, float bottom, float height, float offset) {
  const long double spread = (static_cast<long double>(bottom) - top) / 2.0L;
  return static_cast<float>(2.0L * offset * std::hypot(spread, height) / height);
}

bool PyramidalHornDrawing(const PyramidalHornResults& horn, Drawing* drawing) {
  const float w = horn.guideWidthMm, h = horn.guideHeightMm;
  const float hw = horn.apertureWidthMm, eh = horn.apertureHeightMm, cl = horn.cornerLengthMm;
  const float s1 = horn.slantS1Mm, s2 = horn.slantS2Mm;
  if (!UsableLengths({w, h, hw, eh, cl, s1, s2, horn.axialLengthMm}) || hw <= w || eh <= h)
    return false;
  const float tab = TabWidth(std::max(s1, s2));
  const float t = drawing->sheetMm;
  const float wider = t > 0 ? WidenedBy(h, eh, s2, t) : 0;

  drawing->title = "Pyramidal horn " + Fixed(horn.frequencyGhz, 3) + " GHz " +
                   Fixed(horn.requiredGainDbi, 2) + " dBi";
  drawing->inputs = {"Design frequency = " + Fixed(horn.frequencyGhz, 3) + " GHz",
                     "Required gain = " + Fixed(horn.requiredGainDbi, 2) + " dBi",
                     "Waveguide width = " + Fixed(w, 2) + " mm",
                     "Waveguide height = " + Fixed(h, 2) + " mm"};
  drawing->dimensions = {LengthLine("W (waveguide width)", w),
                         LengthLine("H (waveguide height)", h),
                         LengthLine("HW (aperture width)", hw),
                         LengthLine("EH (aperture height)", eh),
                         LengthLine("S1 (broad-wall height)", s1),
                         LengthLine("S2 (narrow-wall height)", s2),
                         LengthLine("CL (corner length)", cl),
                         LengthLine("Axial length", horn.axialLengthMm),
                         LengthLine("Tab width", tab)};
  drawing->notes = {"The broad walls stand between the narrow walls;",
                    "the narrow walls' tabs fold over the broad walls'",
                    "outsides and are soldered there."};
  if (t > 0) {
    drawing->developed = {LengthLine("Narrow walls at the throat (H + 2t)", h + wider),
                          LengthLine("Narrow walls at the mouth (EH + 2t)", eh + wider)};
    drawing->notes.push_back("The narrow walls reach across the broad walls'");
    drawing->notes.push_back("edges: they are cut 2t wider, their fold lines");
    drawing->notes.push_back("on the broad walls' outer faces.");
  }
  const std::optional<float> phaseCentre = PhaseCentreFromMouthMm(PyramidalPageFeed(horn));
  for (const std::string& line : PhaseCentreNote(phaseCentre)) drawing->notes.push_back(line);

  for (int i = 0; i < 2; ++i) {
    drawing->parts.push_back(
        Panel("Broad wall " + std::to_string(i + 1), "W", w, "HW", hw, "S1", s1, cl, 0));
  }
  const std::string throatName = t > 0 ? "H + 2t" : "H", mouthName = t > 0 ? "EH + 2t" : "EH";
  for (int i = 0; i < 2; ++i) {
    drawing->parts.push_back(Panel("Narrow wall " + std::to_string(i + 1), throatName, h + wider,
                                   mouthName, eh + wider, "S2", s2, cl, tab));
  }
  return true;
}
