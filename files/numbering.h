// SPDX-License-Identifier: GPL-2.0-or-later
// The numbering of design-data files: the "???" of a name becomes the next free number.
#pragma once
#include <string>

// The integer of a found name's extension: leading blanks skipped, an optional sign, digits
// and nothing else; any other text counts as 0.
int ExtensionNumber(const std::string& extension);
// Puts the next number into FileName (which holds the pattern). False when that name is
// already taken, that is when 999 is reached: an earlier file is never replaced.
[[nodiscard]] bool NumberDataFile();
// Moves the number in FileName on by one, for a name found taken after the search; false
// once 999 is reached.
[[nodiscard]] bool NextDataFileNumber();
