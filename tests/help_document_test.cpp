// SPDX-License-Identifier: GPL-2.0-or-later
// The help document: the stored lines, their assembly with paragraph blanks and section
// headings into its lines, and the file VELDRAN.DOC written from the viewer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "help/helpdoc.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

// Where the sections begin in the document.
const std::vector<int> HeadingLines = {14,  31,  60,  89,  101, 137, 170,
                                       191, 206, 233, 251, 280, 352, 362};

TEST(HelpText, EveryStoredLineIsSeventySevenPrintableCharacters) {
  for (int i = 0; i < HelpStoredLines; ++i) {
    const std::string line = HelpText[i];
    EXPECT_EQ(line.size(), 77u) << i;
    for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << i << ": " << line;
    EXPECT_NE(line, std::string(77, ' ')) << i;  // the blanks come from the assembly
  }
}

TEST(HelpText, TheTitleNamesTheProgramTheHelpAndItsOwners) {
  const std::string title = HelpText[0];
  for (const char* part : {"VELDRAN.EXE", "Information and Help", "the VELDRAN developers"}) {
    EXPECT_NE(title.find(part), std::string::npos) << part;
  }
}

TEST(HelpText, HeadingsAreSeventeenCharacters) {
  const std::vector<std::string> named = {
      "Brief description", "Entering new data", "Dish design      ", "Feed horn design ",
      "Dish surface info", "Optimum gain horn", "My design method ", "Horn construction",
      "Helical antenna  ", "Discone antenna  ", "Corner reflector ", "Noise figure calc",
      "Distribution etc "};
  for (int k = 0; k < 14; ++k) {
    EXPECT_EQ(std::string(HelpHeadings[k]).size(), 17u) << k;
    if (k < 13) {
      EXPECT_EQ(HelpHeadings[k], named[size_t(k)]) << k;
    }
  }
}

TEST(HelpAssembly, HeadingsAndBlanksStandWhereTheSectionsBegin) {
  AssembleHelp();
  const std::string blank(77, ' ');
  for (int line = 0; line < HelpDocumentLines; ++line)
    EXPECT_EQ(HelpLines[line].size(), 77u) << line;
  for (int k = 0; k < 14; ++k) {
    const int at = HeadingLines[size_t(k)];
    EXPECT_EQ(HelpLines[at], std::string(HelpHeadings[k]) + std::string(60, ' ')) << at;
    EXPECT_EQ(HelpLines[at - 1], blank) << at - 1;
  }
  for (int line : {1, 13, 30}) EXPECT_EQ(HelpLines[line], blank) << line;
  EXPECT_EQ(HelpLines[0], HelpText[0]);
}

// Without its blanks and headings the document is the stored text in order, with a
// paragraph blank after exactly the stored lines that end a paragraph.
TEST(HelpAssembly, TheStoredLinesFollowInOrderWithTheirParagraphBlanks) {
  AssembleHelp();
  const std::set<int> headings(HeadingLines.begin(), HeadingLines.end());
  const std::set<int> paragraphEnds = {0, 35, 42, 94, 109, 128, 159, 270, 297};
  const std::string blank(77, ' ');
  int stored = 0;
  for (int line = 0; line < HelpDocumentLines; ++line) {
    if (headings.count(line) || HelpLines[line] == blank) continue;
    ASSERT_LT(stored, HelpStoredLines);
    EXPECT_EQ(HelpLines[line], HelpText[stored]) << line;
    const bool blankFollows = line + 1 < HelpDocumentLines && HelpLines[line + 1] == blank;
    const bool headingNext = line + 2 < HelpDocumentLines && headings.count(line + 2);
    EXPECT_EQ(blankFollows, paragraphEnds.count(stored) == 1 || headingNext)
        << "stored line " << stored;
    ++stored;
  }
  EXPECT_EQ(stored, HelpStoredLines);
}

// S or W, in either case, writes the document: every line with its trailing blanks.
TEST(HelpFile, EachWriteKeyWritesTheWholeDocument) {
  for (const char* key : {"type:s", "type:S", "type:w", "type:W"}) {
    HeadlessResult run = RunHeadless({"F1", "End", key, "dump:written"});
    std::vector<std::string> lines(HelpLines, HelpLines + HelpDocumentLines);
    EXPECT_EQ(ReadBytes(LastRunDir() + "/VELDRAN.DOC"), CrLfLines(lines)) << key;
    EXPECT_EQ(DirNames(LastRunDir()), std::vector<std::string>{"VELDRAN.DOC"});
    // The viewer stays where it was and says how the write went.
    EXPECT_EQ(DumpCells(run.dumps["written"], 27, 1, 17), HelpHeadings[13]) << key;
    EXPECT_EQ(DumpCells(run.dumps["written"], 28, 30, 19), "VELDRAN.DOC saved  ") << key;
  }
}

}  // namespace
