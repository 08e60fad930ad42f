// SPDX-License-Identifier: GPL-2.0-or-later
// A calculator's published results by name, through its descriptor, for the tests.
#pragma once
#include <cstdint>
#include <string>

// The named result `name` of calculator `calc`; NaN, and a test failure, when it has none.
float PublishedResult(int16_t calc, const std::string& name);
