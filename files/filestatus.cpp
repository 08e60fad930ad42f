// SPDX-License-Identifier: GPL-2.0-or-later
// The one-shot file status message: shown at the first key wait after a save or load and
// erased after the next key.
#include "calc/fieldedit.h"
#include "calc/page.h"
#include "files/export.h"
#include "screen/colours.h"
#include "screen/palette.h"
#include "screen/text.h"

bool FileStatusShown = false;

void ShowFileStatus(uint8_t row) {
  const uint8_t x = row >= 25 ? 30 : static_cast<uint8_t>(LimitColumn - 2);
  if (FileStatusShown) {
    ClearWindow(BackgroundRegister, x, row, static_cast<uint8_t>(x + 19), row);
    FileStatusShown = false;
    // The message covered the limits shown on this row; the page shows them again.
    LimitsShownRow = 0;
  }
  if (FileStatusPending) {
    TextColour = ForegroundRegister == 0 ? White : BoxXorLightRed;
    if (FileStatus > FileMissing) FileName.clear();
    WriteText(x, row, FileName + FileStatusText[FileStatus]);
    FileStatusPending = false;
    FileStatusShown = true;
  }
}
