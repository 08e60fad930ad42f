// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/box.h"

#include "screen/colours.h"
#include "screen/draw.h"
#include "screen/palette.h"
#include "screen/text.h"

void DrawBox(const BoxPlace& box, BoxStyle style) {
  const int left = box.left, top = box.top, right = box.right, bottom = box.bottom;
  // The band above the frame: pixel lines 15, 14, 13 of row top - 2 on the main screen,
  // lines 0 to 11 on a page.
  int clearTop, firstBand, lastBand, bandStep;
  if (style == BoxStyle::MainScreen) {
    TextColour = White;
    clearTop = top - 1;
    firstBand = 15;
    lastBand = 13;
    bandStep = -1;
  } else {
    TextColour = BoxXorLightRed;
    clearTop = top - 2;
    firstBand = 0;
    lastBand = 11;
    bandStep = 1;
  }
  ClearWindow(ForegroundRegister, static_cast<uint8_t>(left - 1), static_cast<uint8_t>(clearTop),
              static_cast<uint8_t>(right + 1), static_cast<uint8_t>(bottom));
  for (int k = firstBand; k != lastBand + bandStep; k += bandStep) {
    DrawLine(static_cast<int16_t>((left - 2) * 8), static_cast<int16_t>((top - 2) * 16 + k),
             static_cast<int16_t>(right - left + 3), 0);
  }
  for (int r = top; r <= bottom; ++r) {
    WriteText(static_cast<uint8_t>(left), static_cast<uint8_t>(r), "\xBA");
    WriteText(static_cast<uint8_t>(right), static_cast<uint8_t>(r), "\xBA");
  }
  // Each write's corner is overwritten by the next one's line, leaving the corner at the end.
  for (int col = left; col < right; ++col) {
    WriteText(static_cast<uint8_t>(col), static_cast<uint8_t>(top - 1), "\xCD\xBB");
    WriteText(static_cast<uint8_t>(col), static_cast<uint8_t>(bottom), "\xCD\xBC");
  }
  WriteText(static_cast<uint8_t>(left), static_cast<uint8_t>(top - 1), "\xC9");
  WriteText(static_cast<uint8_t>(left), static_cast<uint8_t>(bottom), "\xC8");
}
