// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/template_naming.h"

#include <cstdio>

#include "calculators/calculator.h"

// Builds the dates, times and base names used for templates, with numbers padded by zeros: 5 March
// 2024 gives 2024-03-05.
std::string TemplateDateText(const PcDateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string TemplateTimeText(const PcDateTime& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                date.hour, date.minute, date.second);
  return text;
}

// 7 gives veldran_template_007; the extension is left to the caller.
std::string NumberedTemplateName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "veldran_template_%03d", number);
  return name;
}

// A kind "corner reflector" would give veldran_corner_reflector, a name without spaces.
std::string PageTemplateName() {
  std::string name = std::string("veldran_") + CurrentCalculator().names.kind;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}
