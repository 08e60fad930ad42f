// SPDX-License-Identifier: GPL-2.0-or-later
// The one path from an accepted change to a redrawn page.
#include <iterator>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "pc/fault.h"
#include "screen/colours.h"
#include "screen/text.h"

void TakeEditedField() {
  AcceptField();
  const Calculator& calc = CurrentCalculator();
  if (calc.fieldTaken != nullptr) calc.fieldTaken();
}

void Recalculate() {
  if (!IsCalculator(CurrentCalc)) return;
  const Calculator& calc = CurrentCalculator();
  if (FirstDraw) DrawInputBox();
  TextColour = White;
  LimitColumn = calc.inputs.limitColumn;
  if (FieldEdited) TakeEditedField();

  WavelengthM = static_cast<float>(MetresPerGigahertzWave / ParamValue[calc.frequencyIndex]);
  WavelengthMm = static_cast<float>(static_cast<Real>(WavelengthM) * 1000.0f);

  if (FirstDraw) calc.sketch();
  calc.compute();
  ++PageComputations;
  // A float store that overflowed in the routine is reported here, before its value is shown;
  // where the processor cannot trap, an infinity or NaN among the values is found here.
  PcCheckValues(ParamValue, std::size(ParamValue));

  for (int row = calc.inputs.firstRow; row <= LastFieldRow; ++row) {
    if (row == CurrentRow) {
      TextColour = White;
    } else if (calc.valuesFixed != nullptr && calc.valuesFixed()) {
      TextColour = BoxXorLightCyan;
    } else {
      TextColour = BoxXorMagenta;
    }
    const std::string shown =
        FormatValue(InputValue(calc.inputs, static_cast<int16_t>(row)), BoxFormat);
    KeepFieldText(static_cast<int16_t>(row), shown);
    WriteText(ValueColumn, static_cast<uint8_t>(row), shown);
    if (FrequencyOnlyInput) break;
  }
  WaveguideMenuShown = false;
}
