// SPDX-License-Identifier: GPL-2.0-or-later
// A page's result list as lines of text, for the design-data file: each line is the
// ResultListWidth cells of one row from the list's first column, with every text at the
// column where the page draws it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

constexpr size_t ResultListWidth = 28;

struct PlacedText {
  uint8_t col;
  std::string text;
};

// The heading of a result list, drawn with the page's sketch.
struct ListHeading {
  uint8_t col;
  int16_t row;
  const char* text;
};

std::string ResultListLine(uint8_t firstCol, std::initializer_list<PlacedText> texts);
