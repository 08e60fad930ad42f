// SPDX-License-Identifier: GPL-2.0-or-later
// Short messages of the window itself (a picture or template saved, or why not) in the
// window's title for a few seconds; the program's screen is never touched.
#pragma once
#include <cstdint>
#include <string>

// Shows the message in the title (and on the terminal).
void ShowWindowMessage(const std::string& message);
// Puts the plain title back once the message's time is over.
void ExpireWindowMessage();
// Milliseconds until the title must change next; a long time when it need not.
uint32_t WindowMessageWakeMs();
