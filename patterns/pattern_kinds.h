// SPDX-License-Identifier: GPL-2.0-or-later
// Which report each calculator's page makes, and the report of the page in use.
#pragma once
#include <string>

#include "calculators/calculator.h"
#include "patterns/report.h"

struct PatternKind {
  // Null: the page has no antenna; false: no report, with why in the string where the build
  // can say more than that the results are not usable.
  bool (*build)(PatternReport*, std::string* why);
  const char* name;  // for messages: "conical horn"
  // The report runs a simulation (nec2c): made only when asked for (F4, the pattern file),
  // not for the construction template's pattern page.
  bool simulated = false;
};
// Indexed by calculator number (MainScreen's entry is empty).
extern const PatternKind PatternKinds[LastCalculator + 1];

enum class PatternStatus { Made, NotOnPage, NoAntenna, NotUsable };

// The report of the page in use, from the results it shows. Anything but Made leaves in
// *message why there is none.
PatternStatus CurrentPattern(PatternReport* report, std::string* message);
