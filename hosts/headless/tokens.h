// SPDX-License-Identifier: GPL-2.0-or-later
// The script tokens of the headless runner.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/pit.h"

struct Token {
  enum class Kind { Key, Break, RightShift, Wait, Dump, Template, Pattern, Nec };
  Kind kind = Kind::Key;
  uint8_t character = 0, scan = 0;  // Key
  uint32_t ticks = 0;               // Wait
  std::string name;  // Dump, Template, Pattern, Nec; and the token as written, for messages
};

// The longest wait:N, in ticks: a day of the BIOS clock.
constexpr uint32_t LongestWaitTicks = TicksPerDay;

// Parses one token (a type:TEXT token gives one key per character). False, with a
// message, for a token that is not one of the runner's.
bool ParseToken(const std::string& text, std::vector<Token>* tokens, std::string* error);
// Splits a script into its tokens' texts: white space separates, '#' starts a comment
// that runs to the end of the line.
std::vector<std::string> SplitScript(const std::string& script);
