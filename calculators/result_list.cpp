// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/result_list.h"

// Lays texts over a blank line of 28 cells; one starting left of firstCol is dropped whole, and
// later texts overwrite earlier ones.
std::string ResultListLine(uint8_t firstCol, std::initializer_list<PlacedText> texts) {
  std::string line(ResultListWidth, ' ');
  for (const PlacedText& placed : texts) {
    for (size_t i = 0; i < placed.text.size(); ++i) {
      const size_t at = placed.col - firstCol + i;
      if (placed.col >= firstCol && at < ResultListWidth) line[at] = placed.text[i];
    }
  }
  return line;
}
