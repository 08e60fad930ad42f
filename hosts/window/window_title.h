// SPDX-License-Identifier: GPL-2.0-or-later
// The window's title with a short message of the window's own in it, and when it goes back
// to the plain name.
#pragma once
#include <cstdint>
#include <string>

constexpr uint32_t WindowMessageMs = 5000;

struct WindowTitleState {
  std::string title = "VELDRAN";
  uint64_t until = 0;  // milliseconds; 0: the plain title, which stays
};

// The title for a message shown at `now` (milliseconds), and the title at a later moment.
WindowTitleState TitleWithMessage(const std::string& message, uint64_t now);
WindowTitleState TitleAfter(const WindowTitleState& state, uint64_t now);
