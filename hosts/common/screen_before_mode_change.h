// SPDX-License-Identifier: GPL-2.0-or-later
// The screen as it was before the program last changed the video mode: what a host keeps
// showing after the program ended, since by then it has given back the text screen it
// started from.
#pragma once
#include <memory>

#include "pc/vga.h"

class ScreenBeforeModeChange {
 public:
  // Called from the host's BeforeModeChange.
  void Keep(const VgaState& screen);
  // The screen kept, or current when the mode never changed.
  const VgaState& Or(const VgaState& current) const { return kept_ ? *kept_ : current; }

 private:
  std::unique_ptr<VgaState> kept_;  // a quarter of a megabyte: allocated once, copied into
};
