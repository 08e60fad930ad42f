// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern file's text: one JSON object, the members in the order of the file's
// description, those that do not apply to the page left out.
#pragma once
#include <string>

#include "patterns/report.h"

// The file's first member, "format_version": a reader tells by it which members to expect.
// It goes up when a member changes its meaning or goes away, not when one is added.
constexpr int PatternFileFormatVersion = 1;

std::string PatternJson(const PatternReport& report);
