// SPDX-License-Identifier: GPL-2.0-or-later
#include "calc/format.h"

#include <cmath>
#include <iterator>

#include "calc/maths.h"
#include "pc/portable.h"

std::string FieldText[28];

namespace {

constexpr size_t NumberWidth = 6;

const char* SuffixText(Suffix suffix) {
  switch (suffix) {
    case Suffix::To: return " to ";
    case Suffix::Blank: return " ";
    case Suffix::Ghz: return " GHz";
    case Suffix::Metres: return " m  ";
    case Suffix::Degrees: return " deg";
    case Suffix::Db: return " dB ";
    case Suffix::Mm: return " mm";
    case Suffix::Kelvin: return " K  ";
    case Suffix::TwoBlanks: return "  ";
    case Suffix::Dbi: return " dBi";
    case Suffix::Ohm: return " ohm";
  }
  return "";  // only for a value outside the enumeration, which no format holds
}

// The value in fixed point with the given decimals (0..3). A Single is m x 2^e with m below
// 2^24, so the scaled value m x 10^d x 2^e is rounded exactly in integers. A value exactly
// halfway between two texts rounds away from zero (0.0625 with three decimals gives 0.063).
// Values of 2^23 and more are integers and only ever get 0 decimals here.
std::string FixedText(float value, int decimals) {
  static constexpr unsigned PowersOfTen[4] = {1, 10, 100, 1000};
  uint32_t bits = FloatBits(value);
  bool negative = (bits >> 31) != 0;
  int biased = static_cast<int>((bits >> 23) & 0xFF);
  uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0xFF) {
    if (fraction != 0) return "NAN";
    return negative ? "-INF" : "INF";
  }
  unsigned __int128 mantissa = biased != 0 ? (fraction | 0x800000u) : fraction;
  int exponent = biased != 0 ? biased - 150 : -149;
  unsigned __int128 scaled = mantissa * PowersOfTen[decimals];
  unsigned __int128 units = 0;
  if (exponent >= 0) {
    units = scaled << exponent;
  } else if (-exponent < 40) {  // scaled is below 2^34: longer shifts round to zero
    int shift = -exponent;
    units = scaled >> shift;
    unsigned __int128 remainder = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    if (remainder >= (static_cast<unsigned __int128>(1) << (shift - 1))) ++units;
  }
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
    units /= 10;
  } while (units != 0);
  if (digits.size() < static_cast<size_t>(decimals) + 1) {
    digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
  // The sign follows the value, as the standard real-to-text conversion does: a small
  // negative value shows as -0.000.
  if (negative && value != 0.0f) digits.insert(digits.begin(), '-');
  return digits;
}

}  // namespace

// The decimals follow the magnitude: 3 below 10, 2 below 100, 1 below 1000, else 0. The
// factor just above 10^12 moves each decade boundary down by 0.005 %, so a value whose
// rounded text would already reach the next decade gets the shorter form (9.9996 -> 10.00).
std::string FormatNumber(float value, NumberFormat format) {
  Real x = std::fabs(static_cast<Real>(value)) * 1000049999872.0f + 9.9999997e-21f;
  Real decade = std::log(x) / Ln10;
  // Infinities and NaNs never reach a stored value; they only need a defined path here.
  int n = decade < 100 ? static_cast<int>(decade) : 100;
  int decimals = 15 - n;
  if (decimals > 3) decimals = 3;
  if (format.coarse) --decimals;
  if (decimals < 0) decimals = 0;

  std::string number = FixedText(value, decimals);
  if (number.size() < NumberWidth) {
    number.insert(0, NumberWidth - number.size(), ' ');
  } else {
    number.resize(NumberWidth);
  }
  return number;
}

std::string FormatValue(float value, NumberFormat format) {
  return FormatNumber(value, format) + SuffixText(format.suffix);
}

void KeepFieldText(int16_t row, const std::string& shown) {
  if (row >= 0 && row < static_cast<int16_t>(std::size(FieldText)))
    FieldText[row] = shown.substr(0, FieldTextWidth);
}

void ResetFormat() {
  for (std::string& text : FieldText) text.clear();
}
