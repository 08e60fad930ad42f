// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_title.h"

// Computes title states purely from the time passed in: a message shown at 1000 lasts until 6000,
// when TitleAfter returns the default state.
WindowTitleState TitleWithMessage(const std::string& message, uint64_t now) {
  return {"VELDRAN - " + message, now + WindowMessageMs};
}

WindowTitleState TitleAfter(const WindowTitleState& state, uint64_t now) {
  if (state.until == 0 || now < state.until) return state;
  return WindowTitleState{};
}
