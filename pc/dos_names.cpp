// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/dos_names.h"

#include <cstring>

namespace {

// Decides which names and search patterns are valid DOS names and how they compare. ValidShape
// checks both kinds, letting wildcards through for patterns only. DosNameMatches then has Fields
// turn each side into 11 case-folded characters and compares them by position, whereas DosSameName
// compares the strings as written, folding case alone.
bool NameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

char Fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool ValidShape(const std::string& s, bool wildcards) {
  size_t point = s.find('.');
  // Without a point, substr takes the whole string. A second point stays in the extension, where
  // NameCharacter refuses it.
  std::string base = s.substr(0, point);
  std::string ext = point == std::string::npos ? "" : s.substr(point + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (point != std::string::npos && ext.empty()) return false;
  for (const std::string* part : {&base, &ext}) {
    for (char c : *part) {
      bool wild = wildcards && (c == '?' || c == '*');
      if (!wild && !NameCharacter(c)) return false;
    }
  }
  return true;
}

// The 11-character directory-entry form: 8 characters of name, 3 of extension.
std::string Fields(const std::string& s) {
  std::string fields(11, ' ');
  size_t point = s.find('.');
  std::string base = s.substr(0, point);
  std::string ext = point == std::string::npos ? "" : s.substr(point + 1);
  auto fill = [&](const std::string& part, int start, int width) {
    for (int i = 0; i < width && i < static_cast<int>(part.size()); ++i) {
      // A*.C becomes A, seven question marks, then C and two blanks; whatever follows the star in
      // its field is ignored.
      if (part[i] == '*') {
        for (int j = i; j < width; ++j) fields[start + j] = '?';
        return;
      }
      fields[start + i] = Fold(part[i]);
    }
  };
  fill(base, 0, 8);
  fill(ext, 8, 3);
  return fields;
}

}  // namespace

bool DosValidName(const std::string& name) { return ValidShape(name, false); }

bool DosValidPattern(const std::string& pattern) { return ValidShape(pattern, true); }

bool DosNameMatches(const std::string& pattern, const std::string& name) {
  if (!DosValidPattern(pattern) || !DosValidName(name)) return false;
  std::string p = Fields(pattern), n = Fields(name);
  for (int i = 0; i < 11; ++i) {
    // A pattern of * alone leaves the extension blank, so it matches only names without one.
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

bool DosSameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}
