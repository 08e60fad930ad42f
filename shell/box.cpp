// SPDX-License-Identifier: GPL-2.0-or-later
// The framed box of the current screen: the input box of a calculator page, or the title
// and menu boxes of the main screen.
#include "calc/page.h"
#include "calc/params.h"
#include "screen/draw.h"
#include "screen/text.h"
#include "shell/screenframe.h"

void DrawBox() {
  const int c = CurrentCalc;
  const int left = CalcBoxLeft[c], top = CalcFirstRow[c];
  const int right = CalcBoxRight[c], bottom = CalcBoxBottom[c];
  // The band above the frame: pixel lines 15, 14, 13 of row top - 2 on the main screen,
  // lines 0 to 11 on a page.
  int clearTop, firstBand, lastBand, bandStep;
  if (c > 9) {
    TextColour = 15;
    clearTop = top - 1;
    firstBand = 15;
    lastBand = 13;
    bandStep = -1;
  } else {
    TextColour = 0x9C;
    clearTop = top - 2;
    firstBand = 0;
    lastBand = 11;
    bandStep = 1;
  }
  ClearWindow(ForegroundRegister, uint8_t(left - 1), uint8_t(clearTop), uint8_t(right + 1),
              uint8_t(bottom));
  PromptRow = int16_t(top - 3);
  for (int k = firstBand; k != lastBand + bandStep; k += bandStep)
    DrawLine(int16_t((left - 2) * 8), int16_t((top - 2) * 16 + k), int16_t(right - left + 3), 0);
  for (int r = top; r <= bottom; ++r) {
    WriteText(uint8_t(left), uint8_t(r), "\xBA");
    WriteText(uint8_t(right), uint8_t(r), "\xBA");
  }
  // Each write's corner is overwritten by the next one's line, leaving the corner at the end.
  for (int col = left; col < right; ++col) {
    WriteText(uint8_t(col), uint8_t(top - 1), "\xCD\xBB");
    WriteText(uint8_t(col), uint8_t(bottom), "\xCD\xBC");
  }
  WriteText(uint8_t(left), uint8_t(top - 1), "\xC9");
  WriteText(uint8_t(left), uint8_t(bottom), "\xC8");
  if (c < 10) DrawFieldLabels(true);
}
