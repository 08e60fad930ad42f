// SPDX-License-Identifier: GPL-2.0-or-later
// The clock in the bottom-left corner: colour 15 on the background in both layouts.
#include "screen/clock.h"

#include "pc/dos.h"
#include "screen/colours.h"
#include "screen/palette.h"
#include "screen/text.h"

void ShowClock() {
  uint8_t hour, minute, second, hundredths;
  DosGetTime(&hour, &minute, &second, &hundredths);
  TextColour = ForegroundRegister == 0 ? BoxXorLightRed : White;
  WriteText(0, 29,
            FormatPadded3(hour, ' ') + FormatPadded3(minute, ':') + FormatPadded3(second, ':'));
}
