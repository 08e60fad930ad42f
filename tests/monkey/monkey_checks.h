// SPDX-License-Identifier: GPL-2.0-or-later
// What must hold after every key, whatever keys came before: no fault report, no "nan",
// "inf" or unreadable cell in the value columns, every input value inside the limits shown
// for it, and the program's own settings within their ranges.
#pragma once
#include <optional>
#include <string>

struct MonkeyFailure {
  std::string check;   // the rule that failed
  std::string where;   // the screen, and the row where there is one
  std::string detail;  // what was seen
};

// Checks the screen as it is now and the program's state; the first rule that fails.
// Runs while the program waits for a key, with the cursor hidden. Without inputLimits the
// input values are only read, not held to their limits: a configuration file edited by
// hand may bring in values outside them, which stay until edited.
std::optional<MonkeyFailure> CheckProgram(bool inputLimits = true);

// The text of count cells of the screen from (column, row), as UTF-8.
std::string ShownCells(int row, int column, int count);
