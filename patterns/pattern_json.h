// SPDX-License-Identifier: GPL-2.0-or-later
// The pattern file's text: one JSON object, the members in the order of the file's
// description, those that do not apply to the page left out.
#pragma once
#include <string>

#include "patterns/report.h"

std::string PatternJson(const PatternReport& report);
