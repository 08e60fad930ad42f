// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern file of the calculator page in use, written whole or not at all.
#pragma once
#include <string>

struct PatternWrite {
  bool written = false;
  std::string path;
  std::string message;  // what was written, or why nothing was
};

// Into directory as base.json, replacing a file of that name.
PatternWrite WritePatternAs(const std::string& directory, const std::string& base);
// Into directory as veldran_pattern_NNN.json, the first number without a file.
PatternWrite WriteNumberedPattern(const std::string& directory);
