// SPDX-License-Identifier: GPL-2.0-or-later
// The framed box of a screen: a calculator page's input box, or the title and menu boxes of
// the main screen.
#pragma once
#include <cstdint>

struct BoxPlace {
  uint8_t left, top, right, bottom;  // the frame's columns and rows; top - 1 is its top line
};

enum class BoxStyle { Page, MainScreen };

void DrawBox(const BoxPlace& box, BoxStyle style);
