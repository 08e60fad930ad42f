// SPDX-License-Identifier: GPL-2.0-or-later
// Where each calculator page shows its published results, and the number a screen dump
// shows there: the one place the tests read results back off the screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ShownPlace {
  std::string name;  // the published result
  int row, col;      // the first cell of its value text
};

// The places of the results calculator `calc` shows.
const std::vector<ShownPlace>& ShownPlaces(int16_t calc);

struct ShownNumber {
  bool found;
  double value;
  double halfUnit;  // half a unit of the last digit shown: how far the value may lie from it
};
// The number at the start of the value text of a place (blanks before it skipped).
ShownNumber ShownAt(const std::string& dump, const ShownPlace& place);
