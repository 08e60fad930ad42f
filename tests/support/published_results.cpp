// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/published_results.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/calculator.h"

// Scans the descriptor's results in order and returns the first match; a miss is a non-fatal
// failure, so the test carries on with NaN.
float PublishedResult(int16_t calc, const std::string& name) {
  for (const NamedResult& result : CalculatorOf(calc).results()) {
    if (result.name == name) return result.value;
  }
  ADD_FAILURE() << "calculator " << calc << " publishes no " << name;
  return NAN;
}
