// SPDX-License-Identifier: GPL-2.0-or-later
// Keys that replace the selected field's number the way a user does it: Home, the new text
// right-aligned over the six number cells, Enter.
#pragma once
#include <string>
#include <vector>

inline std::vector<std::string> EnterField(const std::string& text) {
  std::vector<std::string> keys = {"Home"};
  for (size_t i = text.size(); i < 6; ++i) keys.push_back("Space");
  keys.push_back("type:" + text);
  keys.push_back("Enter");
  return keys;
}

inline std::vector<std::string> Keys(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
