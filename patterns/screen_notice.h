// SPDX-License-Identifier: GPL-2.0-or-later
// A notice in a box across the middle of the screen, over whatever is there, which comes back
// when the notice goes: "Simulating ..." while nec2c runs, or why a pattern cannot be had.
#pragma once
#include <memory>
#include <string>

class ScreenNotice {
 public:
  ScreenNotice(const std::string& first, const std::string& second);
  ~ScreenNotice();
  ScreenNotice(const ScreenNotice&) = delete;
  ScreenNotice& operator=(const ScreenNotice&) = delete;

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

// Shows the two lines and waits for a key, which is taken; the screen is then as before.
void ShowNoticeUntilKey(const std::string& first, const std::string& second);
