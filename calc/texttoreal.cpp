// SPDX-License-Identifier: GPL-2.0-or-later
// Text to number, as the field editor and the configuration loader read it: leading blanks,
// an optional sign, digits with an optional fraction, an optional exponent, and nothing
// after. A point needs a digit on at least one side ("5." and ".5" are numbers, "." is not).
#include <cstdint>
#include <string>

#include "calc/fieldedit.h"
#include "calc/maths.h"

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// 10^e for 0 <= e <= 4931 by squaring, never forming a power beyond the one needed.
Real PowerOfTen(int e) {
  Real p = 1.0L, base = 10.0L;
  while (e != 0) {
    if (e & 1) p *= base;
    e >>= 1;
    if (e != 0) base *= base;
  }
  return p;
}

int DigitCount(uint64_t n) {
  int count = 0;
  for (; n != 0; n /= 10) ++count;
  return count;
}

constexpr int LargestExponent = 4931;    // the extended format ends near 1.19e4932
constexpr int SmallestExponent = -4930;  // below this the value is taken as 0
constexpr uint64_t MantissaRoom = (UINT64_MAX - 9) / 10;

}  // namespace

Real TextToReal(const std::string& text, int16_t* code) {
  const size_t n = text.size();
  size_t i = 0;
  auto fail = [code](size_t position) {
    *code = static_cast<int16_t>(position + 1);
    return 0.0L;
  };

  while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t numberStart = i;

  // Up to 19 significant digits are kept exactly; further digits only move the exponent.
  uint64_t mantissa = 0;
  long exponent = 0;
  bool anyDigit = false;
  for (; i < n && IsDigit(text[i]); ++i) {
    anyDigit = true;
    if (mantissa <= MantissaRoom) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
    } else {
      ++exponent;
    }
  }
  if (i < n && text[i] == '.') {
    ++i;
    for (; i < n && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (mantissa <= MantissaRoom) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - '0');
        --exponent;
      }
    }
  }
  if (!anyDigit) return fail(numberStart);

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(text[i])) return fail(i);
    long written = 0;
    for (; i < n && IsDigit(text[i]); ++i) {
      if (written < 100000) written = written * 10 + (text[i] - '0');
    }
    exponent += negativeExponent ? -written : written;
  }
  if (i < n) return fail(i);

  Real value = 0.0L;
  if (mantissa != 0) {
    const long leading = exponent + DigitCount(mantissa) - 1;
    if (leading > LargestExponent) return fail(n);
    if (leading >= SmallestExponent) {
      value = static_cast<Real>(mantissa);
      if (exponent >= 0) {
        value *= PowerOfTen(static_cast<int>(exponent));
      } else {
        long down = -exponent;
        while (down > 4000) {
          value /= PowerOfTen(4000);
          down -= 4000;
        }
        value /= PowerOfTen(static_cast<int>(down));
      }
    }
  }
  *code = 0;
  return negative ? -value : value;
}
