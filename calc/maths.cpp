// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/maths.h"

#include <cmath>

long double DbToRatio(long double db) {
  const float x = static_cast<float>(db);
  return static_cast<float>(std::exp(static_cast<long double>(x) / 10.0f * Ln10));
}

float Power(float a, float b) {
  return static_cast<float>(std::exp(std::log(static_cast<long double>(a)) * b));
}
