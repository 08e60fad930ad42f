// SPDX-License-Identifier: GPL-2.0-or-later
// The conical horn: the flat annular sector that rolls into its cone.
#include <algorithm>

#include "calc/params.h"
#include "calculators/horns.h"
#include "templates/drawings.h"
#include "templates/parts.h"

bool ConicalHornDrawing(Drawing* drawing) {
  const float mouth = HornResults[20], angle = HornResults[21];
  const float s1 = HornResults[22], s2 = HornResults[23];
  const float guide = ParamValue[25];
  if (!UsableLengths({mouth, angle, s1, s2, guide, HornResults[18]}) || s1 >= s2 || angle >= 360)
    return false;
  const float inner = static_cast<float>(static_cast<long double>(s2) - s1);
  const float tab = TabWidth(s2);

  drawing->title =
      "Conical horn " + Fixed(ParamValue[26], 3) + " GHz " + Fixed(ParamValue[27], 2) + " dBi";
  drawing->inputs = {"Design frequency = " + Fixed(ParamValue[26], 3) + " GHz",
                     "Required gain = " + Fixed(ParamValue[27], 2) + " dBi",
                     "Waveguide diameter = " + Fixed(guide, 2) + " mm"};
  drawing->dimensions = {
      LengthLine("S2 (apex to mouth)", s2),        LengthLine("S2 - S1 (apex to throat)", inner),
      AngleLine("Developed angle", angle),         LengthLine("S1 (throat to mouth)", s1),
      LengthLine("Mouth diameter", mouth),         LengthLine("Waveguide diameter", guide),
      LengthLine("Axial length", HornResults[18]), LengthLine("Tab width", tab)};
  drawing->notes = {"Roll the sector until the cut edge meets the fold",
                    "line and solder it onto the tab."};

  Part wall{"Horn wall (rolls into the cone)", {}};
  AddSector(&wall, s2, inner, angle, tab);
  AddDimension(&wall, Dimension{{0, 0}, {0, s2}, -4, LengthLine("S2", s2)});
  AddSectorLabel(&wall, s2, inner, angle, AngleLine("Angle", angle), std::min(3.5f, s1 / 8));
  drawing->parts.push_back(wall);
  return true;
}
