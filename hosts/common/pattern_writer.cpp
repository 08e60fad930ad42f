// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/pattern_writer.h"

#include <cstdio>

#include "hosts/common/atomic_file.h"
#include "patterns/pattern_json.h"
#include "patterns/pattern_kinds.h"

namespace {

constexpr int LastNumber = 999;

// The page's pattern file, or false with the reason.
bool MakeText(std::string* text, std::string* message) {
  PatternReport report;
  if (CurrentPattern(&report, message) != PatternStatus::Made) return false;
  *text = PatternJson(report);
  return true;
}

PatternWrite Written(const std::string& path) {
  PatternWrite result;
  result.written = true;
  result.path = path;
  result.message = "pattern written: " + path;
  return result;
}

}  // namespace

PatternWrite WritePatternAs(const std::string& directory, const std::string& base) {
  PatternWrite result;
  std::string text, error;
  if (!MakeText(&text, &result.message)) return result;
  const std::string path = directory + "/" + base + ".json";
  if (!WriteFileAtomically(path, text, Publish::Replace, &error)) {
    result.message = "no pattern: " + error;
    return result;
  }
  return Written(path);
}

PatternWrite WriteNumberedPattern(const std::string& directory) {
  PatternWrite result;
  std::string text, error;
  if (!MakeText(&text, &result.message)) return result;
  for (int number = 1; number <= LastNumber; ++number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    const std::string path = directory + "/veldran_pattern_" + digits + ".json";
    bool taken = false;
    if (WriteFileAtomically(path, text, Publish::OnlyIfFree, &error, &taken)) return Written(path);
    if (!taken) {
      result.message = "no pattern: " + error;
      return result;
    }
  }
  result.message = "no pattern: no free name left in " + directory;
  return result;
}
