// SPDX-License-Identifier: GPL-2.0-or-later
// The input box of a calculator page: its frame, the labels of its rows and the two prompt
// lines; and the page's input lines of a design-data file.
#include <string>

#include "calc/format.h"
#include "calc/page.h"
#include "calculators/calculator.h"
#include "screen/box.h"
#include "screen/colours.h"
#include "screen/text.h"

namespace {

// Draws the input box of the current calculator page and writes its input rows, either to the
// screen or to a design-data file. DrawInputBox draws the frame, fixes the prompt row from it and
// then hands over to DrawFieldLabels, which takes the labels, columns and key hints from the
// calculator's descriptor.
constexpr uint8_t BoxRight = 76, BoxBottom = 28;
constexpr uint8_t KeysRow = 27, KeyHintColumn = 73;

const char PromptNoSave[] = "F1 Help   Esc to exit";
const char PromptWithSave[] = "F1 Help  F3 Save  Esc to exit";
const char KeysPrompt[] = "B 0-9 . \x11\xC4\x18\x19\xC4\x10 Enter";
const char KeysPromptOneField[] = "B 0-9 . \x11\xC4 \xC4\x10 Enter";

}  // namespace

// Pages differ in the left and top edges alone; the right and bottom edges are fixed for all.
BoxPlace InputBoxOf(const Calculator& calc) {
  return {calc.boxLeft, calc.inputs.firstRow, BoxRight, BoxBottom};
}

void DrawInputBox() {
  const BoxPlace box = InputBoxOf(CurrentCalculator());
  DrawBox(box, BoxStyle::Page);
  PromptRow = static_cast<int16_t>(box.top - 3);
  DrawFieldLabels();
}

void DrawFieldLabels(LineWriter toFile) {
  const Calculator& calc = CurrentCalculator();
  TextColour = BoxXorMagenta;
  if (calc.fileKind == FileKind::None) {
    DrawText(55, 29, PromptNoSave);
  } else {
    DrawText(49, 29, PromptWithSave);
  }

  const uint8_t labelColumn = static_cast<uint8_t>(calc.boxLeft + 2);
  // The label table is read for each row from firstRow to LastFieldRow, even those not written to
  // the file, so it needs an entry for every one.
  for (int r = calc.inputs.firstRow; r <= LastFieldRow; ++r) {
    const char* label = calc.labels[r - calc.inputs.firstRow];
    if (toFile == nullptr) {
      // A file line is the label with the field's text appended; rows after lastFileRow are left
      // out of the file but still appear on screen.
      WriteText(labelColumn, static_cast<uint8_t>(r), label);
    } else if (r <= calc.lastFileRow) {
      toFile(label + FieldText[r]);
    }
  }
  FrequencyOnlyInput = calc.frequencyOnly;

  TextColour = BoxXorGrey;
  if (calc.keyHint != nullptr) WriteText(KeyHintColumn, KeysRow, calc.keyHint);
  WriteText(calc.keysColumn, KeysRow, calc.frequencyOnly ? KeysPromptOneField : KeysPrompt);
}
