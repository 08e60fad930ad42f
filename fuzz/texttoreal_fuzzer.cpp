// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as the text of a field or a configuration line, converted to a
// number. The verdict must agree with an independent reading of the text (blanks, a sign,
// digits with at most one point and at least one digit, an exponent, nothing after), a
// number read must be finite and close to what the C library reads, and a failure must
// point inside the text or just past its end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/fieldedit.h"
#include "fuzz/fuzz_support.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text has the form of a number; the exponent's value is not looked at.
bool NumberShaped(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  while (i < text.size() && Digit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && Digit(text[i])) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size() || !Digit(text[i])) return false;
    while (i < text.size() && Digit(text[i])) ++i;
  }
  return i == text.size();
}

[[noreturn]] void Fail(const std::string& text, const std::string& why) {
  FuzzFailure("[" + text + "] " + why);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int16_t code = -1;
  const long double value = TextToReal(text, &code);
  if (code < 0 || static_cast<size_t>(code) > text.size() + 1)
    Fail(text, "code " + std::to_string(code));
  if (code != 0) {
    if (value != 0.0L) Fail(text, "a failed conversion gave a value");
    // Only a number from 1e4932 on, where the extended format ends, may fail with the form
    // of a number, and then past its end.
    if (NumberShaped(text) && (code != static_cast<int16_t>(text.size() + 1) ||
                               !(std::fabs(std::strtold(text.c_str(), nullptr)) >= 1e4932L))) {
      Fail(text, "a number was refused with code " + std::to_string(code));
    }
    return 0;
  }
  if (!NumberShaped(text)) Fail(text, "not a number, yet converted");
  if (!std::isfinite(value)) Fail(text, "converted to a value that is not finite");
  // The C library rounds once; the conversion may round at each power of ten it applies,
  // so a few units in the last place apart, and both may differ below the smallest normal.
  const long double reference = std::strtold(text.c_str(), nullptr);
  const long double apart = std::fabs(value - reference);
  if (apart > 1e-16L * std::fabs(reference) && apart > 1e-4900L) {
    Fail(text, "converted to " + std::to_string(static_cast<double>(value)) + ", not " +
                   std::to_string(static_cast<double>(reference)));
  }
  return 0;
}
