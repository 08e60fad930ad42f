// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the chatter of the system's display and sound libraries (which write their own
// failures to standard error while SDL probes them) off the terminal; SDL reports the
// failure that matters through SDL_GetError.
#pragma once

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};
