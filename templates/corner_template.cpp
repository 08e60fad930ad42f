// SPDX-License-Identifier: GPL-2.0-or-later
// The corner reflector: one side panel, the Vee gauge with the dipole's place, the dipole.
#include <algorithm>
#include <cmath>

#include "calc/maths.h"
#include "calculators/corner.h"
#include "templates/drawings.h"
#include "templates/parts.h"

namespace {

using Ext = long double;

}  // namespace

bool CornerDrawing(const CornerResults& corner, Drawing* drawing) {
  const float d = corner.dipoleLengthDMm, h = corner.heightHMm, s = corner.spacingSMm;
  const float l = corner.lengthLMm, w = corner.widthWMm, vee = corner.veeAngleDeg;
  if (!UsableLengths({d, h, s, l, w, vee}) || vee >= 180) return false;
  const char* length = corner.longReflector ? "long" : "short";

  drawing->title = "Corner reflector " + Fixed(corner.frequencyGhz, 3) + " GHz " + Fixed(vee, 0) +
                   " deg " + length;
  drawing->inputs = {"Frequency = " + Fixed(corner.frequencyGhz, 3) + " GHz",
                     AngleLine("Vee angle", vee), std::string("Reflector: ") + length};
  drawing->dimensions = {
      LengthLine("D (dipole length)", d),  LengthLine("H (aperture, edge to edge)", h),
      LengthLine("S (apex to dipole)", s), LengthLine("L (panel length)", l),
      LengthLine("W (panel width)", w),    AngleLine("A (Vee angle)", vee)};
  drawing->notes = {"Two panels meet at the apex edge; set them on the",
                    "gauge. The dipole lies on the Vee's bisector."};

  Part panel{"Side panel (make two)", {}};
  panel.shapes.push_back(Polygon{{{0, 0}, {l, 0}, {l, w}, {0, w}}, true, Stroke::Cut});
  AddDimension(&panel, Dimension{{l, 0}, {0, 0}, -3, LengthLine("L", l)});
  AddDimension(&panel, Dimension{{0, 0}, {0, w}, -3, LengthLine("W", w)});
  AddLabel(&panel, {l / 2, w / 2}, "Side panel, apex edge at the left",
           std::clamp(w / 12, 1.5f, 3.5f));
  drawing->parts.push_back(panel);

  // The Vee seen from above the dipole's end: apex at (0, 0), the panels L long, opening
  // downwards by the Vee angle; the dipole S from the apex on the bisector.
  const Ext half = vee / 2.0L / ExactDegreesPerRadian;
  const Point left{static_cast<float>(-l * std::sin(half)), static_cast<float>(l * std::cos(half))};
  const Point right{-left.x, left.y};
  Part gauge{"Vee gauge with the dipole's place", {}};
  gauge.shapes.push_back(Polygon{{{0, 0}, right, left}, true, Stroke::Cut});
  // The bisector, on which the dipole sits, is a line to draw on the gauge.
  const float arm = std::min(4.0f, s / 4);
  AddCentreMark(&gauge, {0, s}, arm);
  gauge.shapes.push_back(Line{{0, 0}, {0, left.y}, Stroke::Mark});
  AddDimension(&gauge, Dimension{{0, 0}, {0, s}, -4, LengthLine("S", s)});
  AddDimension(&gauge, Dimension{{left.x, left.y}, {right.x, right.y}, -3, LengthLine("H", h)});
  const float size = std::clamp(l / 20, 1.5f, 3.5f);
  const std::string dipoleText = "Dipole here";
  const float dipoleWidth = TextLabel(Text{{}, dipoleText, size}).Width();
  AddLabel(&gauge, {arm + 1.5f + dipoleWidth / 2, s + arm + size}, dipoleText, size);
  // The angle just above the apex it measures, outside the Vee, where no line of the gauge
  // runs: it is printed on the apex's tile.
  AddLabel(&gauge, {0, -(size + 1.5f)}, AngleLine("A", vee), size);
  drawing->parts.push_back(gauge);

  // A rod, not cut from the sheet: drawn for its length.
  Part dipole{"Dipole (tip to tip)", {}};
  dipole.reference = true;
  dipole.shapes.push_back(Line{{0, 0}, {d, 0}, Stroke::Mark});
  AddCentreMark(&dipole, {d / 2, 0}, 3);
  AddDimension(&dipole, Dimension{{0, 0}, {d, 0}, 4, LengthLine("D", d)});
  drawing->parts.push_back(dipole);
  return true;
}
