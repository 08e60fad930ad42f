// SPDX-License-Identifier: GPL-2.0-or-later
// The discone: the flat sector that rolls into its cone and the disc.
#include <algorithm>
#include <cmath>

#include "calculators/discone.h"
#include "templates/drawings.h"
#include "templates/parts.h"

bool DisconeDrawing(const DisconeResults& discone, Drawing* drawing) {
  const float h = discone.heightHMm, s = discone.gapSMm, l = discone.slantLMm;
  const float w = discone.widthWMm, a = discone.discDiameterAMm, b = discone.coneDiameterBMm;
  if (!UsableLengths({h, s, l, w, a, b}) || b <= w) return false;
  // The cone's slant L joins the top of diameter W to the base of diameter B: rolled up, the
  // sector's arcs must be pi W and pi B long, its radii L apart.
  using Ext = long double;
  const Ext taper = static_cast<Ext>(b) - w;
  const float sine = static_cast<float>(taper / 2.0L / l);
  const float outer =
      MidSectorRadius(static_cast<float>(static_cast<Ext>(l) * b / taper), sine, drawing->sheetMm);
  const float inner =
      MidSectorRadius(static_cast<float>(static_cast<Ext>(l) * w / taper), sine, drawing->sheetMm);
  const float angle = static_cast<float>(180.0L * taper / l);
  // H runs from the cone's base to the disc: the rolled cone's own height and the gap S.
  const float coneHeight =
      static_cast<float>(std::sqrt(static_cast<Ext>(l) * l - taper * taper / 4.0L));
  const float tab = TabWidth(outer);

  drawing->title = "Discone " + Fixed(discone.frequencyGhz, 3) + " GHz";
  drawing->inputs = {"Frequency = " + Fixed(discone.frequencyGhz, 3) + " GHz"};
  drawing->dimensions = {
      LengthLine("H (cone base to disc)", h),  LengthLine("Rolled cone height", coneHeight),
      LengthLine("S (disc to cone gap)", s),   LengthLine("L (cone slant length)", l),
      LengthLine("W (cone top diameter)", w),  LengthLine("A (disc diameter)", a),
      LengthLine("B (cone base diameter)", b), LengthLine("Tab width", tab)};
  drawing->developed = {LengthLine("Cone sector outer radius", outer),
                        LengthLine("Cone sector inner radius", inner),
                        AngleLine("Cone sector angle", angle)};
  drawing->notes = {"Roll the sector into the cone and solder the seam",
                    "on the tab; the disc sits S above its top.",
                    "The rolled cone stands " + LengthLine("", coneHeight).substr(3) + " high:",
                    "with the gap S it makes H, from its base to the disc.",
                    SheetNote(drawing->sheetMm)};

  Part cone{"Cone (rolled from the sector)", {}};
  AddSector(&cone, outer, inner, angle, tab);
  AddDimension(&cone, Dimension{{0, inner}, {0, outer}, -4, LengthLine("L", l)});
  AddSectorLabel(&cone, outer, inner, angle, "Cone", std::clamp(l / 12, 1.5f, 3.5f));
  drawing->parts.push_back(cone);

  Part disc{"Disc", {}};
  AddDisc(&disc, a);
  AddDimension(&disc, Dimension{{-a / 2, 0}, {a / 2, 0}, a / 2 + 3, LengthLine("A", a)});
  AddLabel(&disc, {0, a / 4}, "Disc", std::clamp(a / 12, 1.5f, 3.5f));
  drawing->parts.push_back(disc);
  return true;
}
