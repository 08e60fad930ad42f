// SPDX-License-Identifier: GPL-2.0-or-later
// Number formatting: every number shown or written goes through FormatValue, in one of the
// named formats below.
#pragma once
#include <cstdint>
#include <string>

// What follows a number's six characters.
enum class Suffix : uint8_t {
  To,
  Blank,
  Ghz,
  Metres,
  Degrees,
  Db,
  Mm,
  Kelvin,
  TwoBlanks,
  Dbi,
  Ohm
};

// A number in six characters, right-aligned, with 3 decimals below 10, 2 below 100, 1 below
// 1000 and none from there (one decimal fewer when `coarse`), then its suffix.
struct NumberFormat {
  Suffix suffix;
  bool coarse = false;
};
// The same with one decimal fewer.
constexpr NumberFormat Coarse(NumberFormat format) { return {format.suffix, true}; }

constexpr NumberFormat LowLimitFormat{Suffix::To};  // "1.000 to "
constexpr NumberFormat BoxFormat{Suffix::Blank};    // a value in the box, a configuration line
constexpr NumberFormat GhzFormat{Suffix::Ghz};
constexpr NumberFormat MetresFormat{Suffix::Metres};
constexpr NumberFormat DegreesFormat{Suffix::Degrees};
constexpr NumberFormat DbFormat{Suffix::Db};
constexpr NumberFormat MmFormat{Suffix::Mm};
constexpr NumberFormat KelvinFormat{Suffix::Kelvin};
constexpr NumberFormat ColumnFormat{Suffix::TwoBlanks};  // a ratio, a column of a table
constexpr NumberFormat DbiFormat{Suffix::Dbi};
constexpr NumberFormat OhmFormat{Suffix::Ohm};

// The six characters of the number.
std::string FormatNumber(float value, NumberFormat format);
// The six characters and the suffix.
std::string FormatValue(float value, NumberFormat format);

// The value texts of the box, by row, as last shown (at most ten characters): what the
// design-data file writes for an input line and the field editor starts from.
constexpr size_t FieldTextWidth = 10;
extern std::string FieldText[28];
// Keeps the text shown on a row of the box as its field text.
void KeepFieldText(int16_t row, const std::string& shown);

void ResetFormat();
