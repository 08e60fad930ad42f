// SPDX-License-Identifier: GPL-2.0-or-later
// The labels of the input box and the two prompt lines, and the field lines of a
// design-data file.
#include <string>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "files/export.h"
#include "screen/text.h"

namespace {

// Entries 19..28.
const char* const ShortLabels[29] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "F/D ratio   ", "Freqency GHz", "Diameter   m", "Focal dist m", "F/D ratio   ",
    "Dish depth m", "V X step  mm", "Freqency GHz", "Wire dia. mm", "Spacing S mm"};

// Entries 23..45; 0xF8 is the degree sign.
const char* const LongLabels[46] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "Waveguide dia. mm", "Design Freq.  GHz", "Required gain dBi", "W'guide width  mm",
    "W'guide height mm", "Design Freq.  GHz", "Number of turns  ", "Conductor dia. mm",
    "Antenna gain  dBi", "Hot temp.  K", "Cold temp. K", "Y factor  dB", "LNA gain  dB",
    "C1 loss   dB", "C1 temp.  \xF8" "C", "NF of R.X dB", "Frequency   GHz ", "Dimension H (mm)",
    "Minimum \"S\" (mm)", "Maximum \"S\" (mm)", "    Vee Angle A\xF8", "Approx. gain dBi",
    "   Short or Long"};

constexpr int DimensionLabel = 40;
const char DimensionLetters[] = "DHSLWAB";

const char PromptNoSave[] = "F1 Help   Esc to exit";
const char PromptWithSave[] = "F1 Help  F3 Save  Esc to exit";
const char KeysPrompt[] = "B 0-9 . \x11\xC4\x18\x19\xC4\x10 Enter";
const char KeysPromptOneField[] = "B 0-9 . \x11\xC4 \xC4\x10 Enter";

}  // namespace

// Without toScreen, pages from 4 up send label and value lines through WriteDataLine. Pages 1 to 3
// draw their labels either way, and the prompts are drawn in both cases.
void DrawFieldLabels(bool toScreen) {
  const int c = CurrentCalc;
  TextColour = 0x9D;
  if (c == 3) {
    DrawText(55, 29, PromptNoSave);
  } else {
    DrawText(49, 29, PromptWithSave);
  }

  const bool shortTable = c <= 3;
  const int labelColumn = shortTable ? 55 : CalcBoxLeft[c] + 2;
  // One below the first row, since the loop steps i before each lookup.
  int i = CalcFirstRow[c] - 1;
  int k = 7;
  for (int r = CalcFirstRow[c]; r <= 26; ++r) {
    std::string label;
    if ((c == 7 && r > 20) || (c == 8 && r >= 17 && r <= 21)) {
      ++k;
      label = LongLabels[DimensionLabel];
      // Index 10 is the letter in "Dimension H (mm)". k has just been stepped, so page 7 starts at
      // 8 - 7 = 1, the H, and ends on B in row 26; page 8 starts at 8 - 8 = 0, the D, and ends on
      // W in row 21.
      label[10] = DimensionLetters[k - c];
      // While this is set, Recalculate stops after the first value row.
      FrequencyOnlyInput = true;
      // The dimension rows count as one table entry, so i is held here; row 22 of page 8 then
      // steps it to 18.
      i = c == 7 ? 21 : 17;
    } else {
      ++i;
      label = shortTable ? ShortLabels[CalcLabelBase[c] + i] : LongLabels[CalcLabelBase[c] + i];
    }
    if (shortTable || toScreen) {
      WriteText(static_cast<uint8_t>(labelColumn), static_cast<uint8_t>(r), label);
    } else if (!(c == 8 && r == 26)) {
      // FieldText[r] is the text FormatValue last stored for row r, so the page's values must have
      // been formatted before its lines are written.
      WriteDataLine(label + FieldText[r]);
    }
  }

  TextColour = 0x97;
  if (c == 4) WriteText(73, 27, "W");
  if (c == 7 || c == 8) {
    WriteText(static_cast<uint8_t>(CalcBoxLeft[c] + 4), 27, KeysPromptOneField);
  } else {
    FrequencyOnlyInput = false;
    const int column = CalcBoxLeft[c] + 2 + (c >= 4 && c <= 6 ? 2 : 0);
    WriteText(static_cast<uint8_t>(column), 27, KeysPrompt);
  }
}
