// SPDX-License-Identifier: GPL-2.0-or-later
// What the page queues for the program, by kind: the page's input_kinds.js names the same
// kinds with the same numbers (tests/web/input_kinds.test.js compares the two).
#pragma once

enum class WebInputKind : int {
  None = 0,
  NamedKey = 1,
  KeypadNumLock = 2,
  KeypadCursor = 3,
  Shift = 4,
  Break = 5,
  Template = 6,
  Pattern = 7,
};
