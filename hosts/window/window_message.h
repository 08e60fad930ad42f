// SPDX-License-Identifier: GPL-2.0-or-later
// Short messages of the window itself (a picture or template saved, or why not) in the
// window's title for a few seconds; the program's screen is never touched.
#pragma once
#include <cstdint>
#include <string>

constexpr uint32_t WindowMessageMs = 5000;

// The title and the moment (in SDL milliseconds) it goes back to the plain name.
struct WindowTitleState {
  std::string title = "VELDRAN";
  uint64_t until = 0;
};
// The title for a message shown at `now`; and the title once its time is over.
WindowTitleState TitleWithMessage(const std::string& message, uint64_t now);
WindowTitleState TitleAfter(const WindowTitleState& state, uint64_t now);

// Shows the message in the title (and on the terminal).
void ShowWindowMessage(const std::string& message);
// Puts the plain title back once the message's time is over.
void ExpireWindowMessage();
// Milliseconds until the title must change next; a long time when it need not.
uint32_t WindowMessageWakeMs();
