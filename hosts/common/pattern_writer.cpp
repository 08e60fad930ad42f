// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/pattern_writer.h"

#include <cstdio>

#include "hosts/common/atomic_file.h"
#include "hosts/common/numbered_files.h"
#include "shell/page_snapshot.h"

namespace {

// Fetches the pattern text of the page and writes it as a JSON file, under a given name or under
// the first free number up to 999. Both writers fetch the text first, so a page without a pattern
// touches no file.
constexpr int LastNumber = 999;

// 7 gives veldran_pattern_007.json: 24 characters and the final zero, within the 32 bytes.
std::string NumberedPatternName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "veldran_pattern_%03d.json", number);
  return name;
}

// Sets the message alone; the status keeps its default and the path stays empty.
PatternWrite Failed(const std::string& message) {
  PatternWrite result;
  result.message = message;
  return result;
}

PatternWrite Written(const std::string& path) {
  PatternWrite result;
  result.status = WriteStatus::Written;
  result.path = path;
  result.message = "pattern written: " + path;
  return result;
}

}  // namespace

bool PagePatternText(std::string* text, std::string* message) {
  return CurrentPatternFileText(text, message);
}

PatternWrite WritePatternAs(const std::string& directory, const std::string& base) {
  std::string text, message;
  if (!PagePatternText(&text, &message)) return Failed(message);
  const std::string path = directory + "/" + base + ".json";
  const WriteResult write = WriteFileAtomically(path, text, Publish::Replace);
  if (!write.Written()) return Failed("no pattern: " + write.message);
  return Written(path);
}

PatternWrite WriteNumberedPattern(const std::string& directory) {
  std::string text, message;
  if (!PagePatternText(&text, &message)) return Failed(message);
  // The suffix is empty because the name already ends in .json. One file goes in, so paths[0] is
  // its path, to be read only once the write succeeded.
  const NumberedWrite write =
      WriteNumberedFiles(directory, NumberedPatternName, LastNumber, {{"", text}});
  if (!write.Written()) return Failed("no pattern: " + write.message);
  return Written(write.paths[0]);
}
