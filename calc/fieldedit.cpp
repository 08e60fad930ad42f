// SPDX-License-Identifier: GPL-2.0-or-later
// Editing the selected field in place: the seven cells at columns 68..74 of CurrentRow are
// the edit buffer, and the limits shown above the box are the ones the check uses.
#include "calc/fieldedit.h"

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "screen/colours.h"
#include "screen/text.h"

bool FieldEdited = false;
bool BeepOn = true;
int16_t CursorColumn = 69;
float LimitLow = 0.0f, LimitHigh = 0.0f;
int16_t LimitsShownRow = 0;
int16_t ValCode = 0;

namespace {
constexpr int16_t FieldFirstColumn = 68;
constexpr int16_t FieldLastColumn = 74;
}  // namespace

void ShowFieldLimits() {
  const int step = CurrentInputs.limitStep;
  for (int i = 0; i < 2; ++i) {
    const float limit =
        i == 0 ? InputMin(CurrentInputs, CurrentRow) : InputMax(CurrentInputs, CurrentRow);
    const std::string text = FormatValue(limit, i == 0 ? LowLimitFormat : BoxFormat);
    TextColour = BoxXorLightRed;
    WriteText(static_cast<uint8_t>(LimitColumn + i * step), static_cast<uint8_t>(PromptRow), text);
    int16_t code = 0;
    const float shown = static_cast<float>(TextToReal(FormatNumber(limit, BoxFormat), &code));
    if (i == 0) {
      LimitLow = shown;
    } else {
      LimitHigh = shown;
    }
  }
  LimitsShownRow = CurrentRow;
}

void TypeFieldCharacter(uint8_t ch) {
  if (InsertMode) ShiftFieldText(1);
  FieldEdited = true;
  TextColour = White;
  WriteText(static_cast<uint8_t>(CursorColumn), static_cast<uint8_t>(CurrentRow),
            std::string(1, static_cast<char>(ch)));
  if (CursorColumn < FieldLastColumn) ++CursorColumn;
}

void FieldBackspace() {
  if (CursorColumn > FieldFirstColumn) {
    --CursorColumn;
    ShiftFieldText(0);
  }
}

void FieldDelete() { ShiftFieldText(0); }

void FieldInsert() { InsertMode = !InsertMode; }

void FieldHome() { CursorColumn = FieldFirstColumn; }

void FieldEnd() { CursorColumn = FieldLastColumn; }

void FieldLeft() {
  if (CursorColumn > FieldFirstColumn) --CursorColumn;
}

void FieldRight() {
  if (CursorColumn < FieldLastColumn) ++CursorColumn;
}

// n = 1 opens a gap at the cursor (the cell at column 74 falls off); n = 0 closes it, pulling
// in the blank cell at column 75 beside the field.
void ShiftFieldText(int n) {
  const int count = 75 - n - CursorColumn;
  // ReadScreenText starts one cell after its column argument.
  ReadScreenText(static_cast<uint8_t>(CursorColumn - n), static_cast<uint8_t>(CurrentRow),
                 static_cast<uint8_t>(count));
  DrawText(static_cast<uint8_t>(CursorColumn + n), CurrentRow, ScreenText);
  FieldEdited = true;
}

void ResetFieldEdit() {
  FieldEdited = false;
  BeepOn = true;
  CursorColumn = 69;
  LimitLow = 0.0f;
  LimitHigh = 0.0f;
  LimitsShownRow = 0;
  ValCode = 0;
}
