// SPDX-License-Identifier: GPL-2.0-or-later
// Scripts and screen reading for the tests of the calculator pages.
#pragma once
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "tests/support/headless_run.h"

// Script tokens; a part "keys:TEXT" types TEXT key by key, blanks included.
inline std::vector<std::string> Script(std::initializer_list<std::string> parts) {
  std::vector<std::string> tokens;
  for (const std::string& part : parts) {
    if (part.rfind("keys:", 0) != 0) {
      tokens.push_back(part);
      continue;
    }
    for (char c : part.substr(5)) tokens.push_back(c == ' ' ? "Space" : std::string(1, c));
  }
  return tokens;
}

inline std::vector<std::string> Script(std::vector<std::string> tokens,
                                       std::initializer_list<std::string> more) {
  for (const std::string& t : Script(more)) tokens.push_back(t);
  return tokens;
}

// The seven cells of the input field on `row` (columns 68..74), with the cell under the
// blinking cursor, whose look depends on the blink phase, shown as '_'.
inline std::string FieldCells(const std::string& dump, int row, int cursorColumn) {
  std::string cells;
  for (int col = 68; col <= 74; ++col) {
    cells += col == cursorColumn ? "_" : DumpCells(dump, row, col, 1);
  }
  return cells;
}

// The speaker log as (on, tick) pairs.
struct SpeakerSwitch {
  bool on;
  unsigned long tick;
};

inline std::vector<SpeakerSwitch> SpeakerSwitches(const std::string& log) {
  std::vector<SpeakerSwitch> switches;
  std::istringstream in(log);
  std::string word;
  unsigned long tick = 0;
  while (in >> word >> tick) switches.push_back({word == "on", tick});
  return switches;
}
