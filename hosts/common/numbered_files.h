// SPDX-License-Identifier: GPL-2.0-or-later
// Files saved under the first free number (veldran_001.png, veldran_template_001.pdf ...): a
// set of files shares its number, and a number is taken only if every name of the set is
// free, even against another copy of the program saving into the same directory. A file
// that exists is never replaced.
#pragma once
#include <string>
#include <vector>

#include "hosts/common/write_result.h"

struct NumberedFile {
  std::string suffix;  // after the numbered name: ".pdf", or "" when the name has its own
  std::string bytes;
};

struct NumberedWrite : WriteResult {
  std::vector<std::string> paths;  // when written: one for each file, in their order
};

// Writes every file into directory under nameOf(number) + its suffix, for the first number
// from 1 to lastNumber at which all the names are free; all of them or none.
NumberedWrite WriteNumberedFiles(const std::string& directory, std::string (*nameOf)(int number),
                                 int lastNumber, const std::vector<NumberedFile>& files);
