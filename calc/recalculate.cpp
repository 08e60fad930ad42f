// SPDX-License-Identifier: GPL-2.0-or-later
// The one path from an accepted change to a redrawn page.
#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/horns.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/w2imu.h"
#include "pc/fault.h"
#include "screen/text.h"
#include "shell/screenframe.h"

namespace {

void RunCalculator(int c) {
  switch (c) {
    case 1: CalcDish(2); break;
    case 2: DesignW2imuHorn(2); break;
    case 3: CalcMeshLeakage(); break;
    case 4:
    case 5: DesignOptimumHorn(); break;
    case 6: CalcHelical(); break;
    case 7: CalcDiscone(); break;
    case 8: CalcCornerReflector(); break;
    case 9: CalcNoiseFigure(); break;
    default: break;
  }
}

}  // namespace

void Recalculate() {
  const int c = CurrentCalc;
  if (FirstDraw) DrawBox();
  int first = FirstFieldRow;
  TextColour = 15;
  LimitColumn = CalcLimitColumn[c];
  if (FieldEdited) AcceptField();

  Wavelength = static_cast<float>(static_cast<long double>(0.299793f) /
                                  ParamValue[CalcFreqIndex[c]]);
  WavelengthMm = static_cast<float>(static_cast<long double>(Wavelength) * 1000.0f);

  RunCalculator(c);
  // A float store that overflowed in the routine is reported here, before its value is shown;
  // where the processor cannot trap, an infinity or NaN among the values is found here.
  PcCheckValues(ParamValue, 41);
  if (c == 2) first = 25;

  for (int row = first; row <= 26; ++row) {
    FormatRow = static_cast<int16_t>(row);
    if (row == CurrentRow) {
      TextColour = 15;
    } else if (c == 2 && W2imuScaled) {
      TextColour = 0x9B;
    } else {
      TextColour = 0x9D;
    }
    WriteText(68, static_cast<uint8_t>(row), FormatValue(ParamValue[CalcValueBase[c] + row], 1));
    if (FrequencyOnlyInput) break;
  }
  WaveguideMenuShown = false;
  FormatRow = 27;
}
