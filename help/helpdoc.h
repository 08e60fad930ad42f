// SPDX-License-Identifier: GPL-2.0-or-later
// The help document: the stored lines, the headings and their assembly at start-up.
#pragma once
#include <array>
#include <string>

#include "calc/filekinds.h"

extern const char* const HelpText[292];
extern const char* const HelpHeadings[14];
extern std::string* HelpLines;  // 328 lines of 77 characters

// The line of each heading in HelpLines.
extern const std::array<int, 14> HeadingLines;

void AssembleHelp();
// The assembled document, line by line, to write.
void WriteHelpDocument(LineWriter write);
