// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/numbering.h"

#include <cctype>
#include <vector>

#include "files/export.h"
#include "pc/dos.h"
#include "screen/text.h"

namespace {

std::string UpperCase(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

int ExtensionNumber(const std::string& extension) {
  size_t i = 0;
  while (i < extension.size() && extension[i] == ' ') ++i;
  bool negative = false;
  if (i < extension.size() && (extension[i] == '+' || extension[i] == '-')) {
    negative = extension[i] == '-';
    ++i;
  }
  if (i == extension.size()) return 0;
  int number = 0;
  for (; i < extension.size(); ++i) {
    if (extension[i] < '0' || extension[i] > '9') return 0;
    number = number * 10 + (extension[i] - '0');
  }
  return negative ? -number : number;
}

bool NumberDataFile() {
  std::vector<std::string> found;
  int best = 0;
  DosFindData search;
  for (bool more = DosFindFirst(FileName, &search); more; more = DosFindNext(&search)) {
    const size_t dot = search.name.find('.');
    const std::string extension = dot == std::string::npos ? "" : search.name.substr(dot + 1, 3);
    const int number = ExtensionNumber(extension);
    // A 999 is passed over so that it alone does not end the numbering: with 005 and 999 found,
    // best stays 5 and the name gets 006.
    if (number > best && number < 999) best = number;
    found.push_back(UpperCase(search.name));
  }
  const size_t mark = FileName.find("???");
  FileName.replace(mark, 3, FormatPadded3(static_cast<int16_t>(best + 1), '0'));
  // With 998 and 999 both found, best is 998 and the new name ends in 999, which is caught here.
  for (const std::string& name : found) {
    if (name == UpperCase(FileName)) return false;
  }
  return true;
}

bool NextDataFileNumber() {
  const size_t dot = FileName.find('.');
  const int number = ExtensionNumber(FileName.substr(dot + 1));
  if (number >= 999) return false;
  FileName.replace(dot + 1, std::string::npos,
                   FormatPadded3(static_cast<int16_t>(number + 1), '0'));
  return true;
}
