// SPDX-License-Identifier: GPL-2.0-or-later
#include "help/helpdoc.h"

// clang-format off
const char* const HelpHeadings[14] = {
    "Brief description", "Entering new data", "Dish design      ", "Feed horn design ",
    "Dish surface info", "Optimum gain horn", "My design method ", "Horn construction",
    "Helical antenna  ", "Discone antenna  ", "Corner reflector ", "Noise figure calc",
    "Distribution etc ", "V.D. 15 Jan 2026 "};
// clang-format on

std::string* HelpLines = nullptr;

namespace {

// Stored lines followed by a paragraph blank, and the last stored line of each section,
// after which a blank and the next heading follow.
constexpr int ParagraphEnds[9] = {0, 35, 42, 94, 109, 128, 159, 270, 297};
constexpr int SectionEnds[14] = {11, 26, 51, 78, 88, 120, 150, 168, 181, 206, 222, 249, 317, 325};

constexpr bool IsOneOf(int i, const int* list, int count) {
  for (int k = 0; k < count; ++k) {
    if (list[k] == i) return true;
  }
  return false;
}

// The document line of each heading: after the stored lines up to its section's end, and
// the blank lines inserted so far.
constexpr std::array<int, 14> FindHeadingLines() {
  std::array<int, 14> lines{};
  int skip = 0;
  int heading = 0;
  for (int i = 0; i < HelpStoredLines; ++i) {
    if (IsOneOf(i, ParagraphEnds, 9)) {
      skip += 1;
    } else if (IsOneOf(i, SectionEnds, 14)) {
      skip += 2;
      lines[heading++] = i + skip;
    }
  }
  return lines;
}

}  // namespace

const std::array<int, 14> HeadingLines = FindHeadingLines();

void AssembleHelp() {
  // The buffer is allocated once for the whole run and filled with blank lines; a second
  // assembly (a fresh start in the same process) refills the same lines.
  if (HelpLines == nullptr) HelpLines = new std::string[HelpDocumentLines];
  for (int i = 0; i < HelpDocumentLines; ++i) HelpLines[i].assign(77, ' ');
  int skip = 0;
  int heading = 0;
  for (int i = 0; i < HelpStoredLines; ++i) {
    HelpLines[i + skip] = HelpText[i];
    if (IsOneOf(i, ParagraphEnds, 9)) {
      skip += 1;
    } else if (IsOneOf(i, SectionEnds, 14)) {
      skip += 2;
      HelpLines[HeadingLines[heading]].replace(0, 17, HelpHeadings[heading]);
      ++heading;
    }
  }
}

void WriteHelpDocument(LineWriter write) {
  for (int i = 0; i < HelpDocumentLines; ++i) write(HelpLines[i]);
}
