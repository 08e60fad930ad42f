// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/test_names.h"

#include <cctype>

namespace {

// Builds test names in one pass over a description, steered by whether a word is starting and by
// the last character already written. The casts keep negative char values out of the ctype calls,
// where they are undefined.
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool Alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TestName(std::string_view description) {
  std::string name;
  bool wordStarts = true;
  for (size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    const bool digitFollows = i + 1 < description.size() && Digit(description[i + 1]);
    if (Alnum(c)) {
      // Without the underscore "1 296" would read as 1296.
      if (wordStarts && Digit(c) && !name.empty() && Digit(name.back())) name += '_';
      name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      wordStarts = false;
    } else if (c == '.' && digitFollows && !name.empty() && Digit(name.back())) {
      name += 'p';
    } else if ((c == '-' || c == '+') && digitFollows && (name.empty() || !Digit(name.back()))) {
      // After a digit the sign only separates: "3-5" becomes "3_5".
      name += c == '-' ? "Minus" : "Plus";
    } else if (c == '\'') {
      // "page's" is one word
    } else if (c == '%') {
      name += "Percent";
      wordStarts = true;
    } else {
      // Dropped characters leave no trace, so "a b" and "a-b" both give "AB"; cases of one suite
      // need descriptions that differ otherwise.
      wordStarts = true;
    }
  }
  return name.empty() ? "Empty" : name;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}
