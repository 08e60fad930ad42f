// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/portable.h"

#include <cstdio>

std::string FixedDecimals(double value, int decimals) {
  char text[384];  // the widest double in fixed point, with a sign and decimals
  int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}
