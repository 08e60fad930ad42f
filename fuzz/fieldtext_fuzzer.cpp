// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: the text of a field as it is typed on a page and accepted with Enter. The
// first byte picks the page, the second how many rows down from the first field the typing
// starts; every further byte is one editing key (a character a field takes, the comma,
// Insert, Delete, Backspace, Home, End, Left, Right). After Enter the conversion's verdict
// (ValCode) must agree with an independent reading of the text the field showed, its value
// must be that reading's, and the page must pass every check of the random-key test.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "fuzz/fuzz_run.h"
#include "tests/monkey/monkey_checks.h"

namespace {

const char* const EditingKeys[] = {"0",   "1",   "2",         "3",    "4",   "5",    "6",
                                   "7",   "8",   "9",         ".",    ",",   "-",    "Space",
                                   "Ins", "Del", "Backspace", "Home", "End", "Left", "Right"};
constexpr size_t MostKeys = 48;

std::string Directory;

// A number as a field can hold one: leading blanks, an optional sign, digits with at most
// one point and at least one digit, and nothing after.
bool ReadNumber(const std::string& text, long double* value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits || i != text.size()) return false;
  *value = std::strtold(text.c_str() + start, nullptr);
  return true;
}

// The seven cells of the selected field, without trailing blanks, as AcceptField takes them.
std::string FieldShown() {
  std::string text = ShownCells(CurrentRow, 68, 7);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Directory = FuzzDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FuzzRun run;
  run.directory = Directory;
  run.keys.push_back(KeyNamed(std::string(1, static_cast<char>('1' + data[0] % 9))));
  for (int i = 0; i < data[1] % 4; ++i) run.keys.push_back(KeyNamed("Down"));
  for (size_t i = 2; i < size && i - 2 < MostKeys; ++i) {
    run.keys.push_back(KeyNamed(EditingKeys[data[i] % std::size(EditingKeys)]));
  }
  run.keys.push_back(KeyNamed("Enter"));
  const size_t enter = run.keys.size() - 1;
  // Until Enter the keys change only the field's text, which is read at Enter.
  run.checked = [enter](size_t given) { return given >= enter; };
  bool edited = false;
  std::string shown;
  run.atWait = [&](size_t given) {
    if (given == enter) {
      edited = FieldEdited;
      shown = FieldShown();
      // Only the editing keys' characters can be in a field; the screen must read them back.
      for (char c : shown) {
        if (c != ' ' && c != '.' && c != '-' && (c < '0' || c > '9')) {
          FuzzFailure("the field reads [" + shown + "]");
        }
      }
    }
    if (given != enter + 1 || !edited) return;
    long double expected = 0;
    const bool number = ReadNumber(shown, &expected);
    if (number != (ValCode == 0)) {
      FuzzFailure("[" + shown + "] converted with code " + std::to_string(ValCode));
    }
    int16_t code = 0;
    const long double value = TextToReal(shown, &code);
    if (number && std::fabs(value - expected) > 1e-15L * std::fabs(expected)) {
      FuzzFailure("[" + shown + "] converted to " + std::to_string(static_cast<double>(value)));
    }
  };
  RunFuzzKeys(run);
  return 0;
}
