// SPDX-License-Identifier: GPL-2.0-or-later
// The help document: the stored lines, the headings and their assembly at start-up.
#pragma once
#include <string>

extern const char* const HelpText[292];
extern const char* const HelpHeadings[14];
extern std::string* HelpLines;   // 328 lines of 77 characters

void AssembleHelp();
