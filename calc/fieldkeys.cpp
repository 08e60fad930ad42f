// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/fieldkeys.h"

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/page.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/text.h"

namespace {

// Sorts a key into typing, editing or moving between fields, and reports whether the box used it.
// Edits act on the screen cells of CurrentRow and set FieldEdited; Enter, Up and Down call
// recalculate only when that flag is set.
bool EditsField(uint8_t ch) {
  return ch == ' ' || ch == '.' || ch == '-' || (ch >= '0' && ch <= '9');
}

void MoveField(bool up, void (*recalculate)()) {
  // This must come before CurrentRow changes, since AcceptField reads the edited text from that
  // row.
  if (FieldEdited) recalculate();
  if (FrequencyOnlyInput) return;
  TextColour = BoxXorMagenta;
  CursorColumn = 69;
  WriteText(ValueColumn, static_cast<uint8_t>(CurrentRow), FieldText[CurrentRow]);
  CurrentRow = static_cast<int16_t>(CurrentRow + (up ? -1 : 1));
  // One step past either end wraps: up from FirstFieldRow lands on LastFieldRow.
  if (CurrentRow < FirstFieldRow) CurrentRow = LastFieldRow;
  if (CurrentRow > LastFieldRow) CurrentRow = FirstFieldRow;
  DrawText(ValueColumn, CurrentRow, FieldText[CurrentRow]);
}

bool ActOnExtendedFieldKey(uint8_t scan, void (*recalculate)()) {
  switch (scan) {
    case ScanHome: FieldHome(); return true;
    case ScanEnd: FieldEnd(); return true;
    case ScanLeft: FieldLeft(); return true;
    case ScanRight: FieldRight(); return true;
    case ScanInsert: FieldInsert(); return true;
    case ScanDelete: FieldDelete(); return true;
    case ScanUp: MoveField(true, recalculate); return true;
    case ScanDown: MoveField(false, recalculate); return true;
    default: return false;
  }
}

}  // namespace

bool ActOnFieldKey(uint8_t ch, uint8_t scan, void (*recalculate)()) {
  if (ch == 0) return ActOnExtendedFieldKey(scan, recalculate);
  if (EditsField(ch)) {
    TypeFieldCharacter(ch);
  } else if (ch == KeyEnter) {
    // Enter on an unedited field does nothing but still counts as used.
    if (FieldEdited) recalculate();
  } else if (ch == KeyBackspace) {
    FieldBackspace();
  } else {
    return false;
  }
  return true;
}
