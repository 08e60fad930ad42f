// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/maths.h"

#include <cfloat>
#include <cmath>

Real DbToRatio(Real db) {
  const float x = static_cast<float>(db);
  return static_cast<float>(std::exp(static_cast<Real>(x) / 10.0f * Ln10));
}

float Power(float a, float b) {
  return static_cast<float>(std::exp(std::log(static_cast<Real>(a)) * b));
}

bool StoredAsSingle(Real value, float* stored) {
  // The negated comparison also refuses a NaN, which fails every ordering test. On refusal *stored
  // keeps its old value, so callers must check the result first.
  if (!(std::fabs(value) <= static_cast<Real>(FLT_MAX))) return false;
  *stored = static_cast<float>(value);
  return true;
}
