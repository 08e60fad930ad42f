// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern file of the calculator page in use, written whole or not at all.
#pragma once
#include <string>

#include "hosts/common/write_result.h"

struct PatternWrite : WriteResult {
  std::string path;  // when written
};

// Into directory as base.json, replacing a file of that name.
PatternWrite WritePatternAs(const std::string& directory, const std::string& base);
// Into directory as veldran_pattern_NNN.json, the first number without a file.
PatternWrite WriteNumberedPattern(const std::string& directory);
// The page's pattern file as text, for a host that offers it otherwise (a download); false,
// with the reason in *message, on a page without one.
bool PagePatternText(std::string* text, std::string* message);
