// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/screen_before_mode_change.h"

// Later calls overwrite the same copy, so only the latest screen survives.
void ScreenBeforeModeChange::Keep(const VgaState& screen) {
  if (kept_) {
    *kept_ = screen;
  } else {
    kept_ = std::make_unique<VgaState>(screen);
  }
}
