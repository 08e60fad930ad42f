// SPDX-License-Identifier: GPL-2.0-or-later
// A point at a radius and angle about the z axis, at a height.
#pragma once
#include <cmath>

#include "nec/wire_model.h"

inline NecPoint PolarPoint(long double radiusM, long double angle, long double zM) {
  return {static_cast<float>(radiusM * std::cos(angle)),
          static_cast<float>(radiusM * std::sin(angle)), static_cast<float>(zM)};
}
