// SPDX-License-Identifier: GPL-2.0-or-later
// The help document: the stored lines, the headings and their assembly at start-up.
#pragma once
#include <array>
#include <string>

#include "calc/filekinds.h"

// The stored lines; the assembly adds 9 paragraph blanks and, for each of the 14 headings, a
// blank and the heading's line. The viewer shows 28 lines at a time.
constexpr int HelpStoredLines = 326;
constexpr int HelpDocumentLines = HelpStoredLines + 9 + 2 * 14;
constexpr int HelpLastTopLine = HelpDocumentLines - 28;

extern const char* const HelpText[HelpStoredLines];
extern const char* const HelpHeadings[14];
extern std::string* HelpLines;  // HelpDocumentLines lines of 77 characters

// The line of each heading in HelpLines.
extern const std::array<int, 14> HeadingLines;

void AssembleHelp();
// The assembled document, line by line, to write.
void WriteHelpDocument(LineWriter write);
