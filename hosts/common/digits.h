// SPDX-License-Identifier: GPL-2.0-or-later
// Decimal digits within a command line's value.
#pragma once
#include <string>

// The number written by the count characters of s from `from` on; false unless all of them
// are there and are digits.
inline bool ReadDigits(const std::string& s, size_t from, size_t count, int* value) {
  if (from + count > s.size()) return false;
  *value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    *value = *value * 10 + (s[i] - '0');
  }
  return true;
}
