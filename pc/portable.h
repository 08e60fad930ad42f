// SPDX-License-Identifier: GPL-2.0-or-later
// What the program needs from the C++ library that not every library it is built with
// has (the WebAssembly build's lacks std::bit_cast and floating-point std::to_chars).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

// The IEEE single-precision bits of a float.
inline uint32_t FloatBits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The value in fixed point with the given decimals, correctly rounded ("0.55", "-1.25").
std::string FixedDecimals(double value, int decimals);
