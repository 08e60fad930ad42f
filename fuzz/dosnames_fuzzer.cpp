// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: two strings (split at the first NUL) as a search pattern and a file name.
// Checks what any DOS name rule must keep: a name is a pattern, a valid name is 1..8
// characters with at most 3 more after one point and no blank, wildcard or path; case never
// matters; a name matches itself, "*.*" and "????????.???"; a pattern without wildcards
// matches exactly the names that are the same name; DosSameName is a case-folded equality.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "pc/dos_names.h"

namespace {

std::string Folded(std::string s, int (*fold)(int)) {
  for (char& c : s) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) c = static_cast<char>(fold(c));
  }
  return s;
}
int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
int Lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool ShapedLikeAName(const std::string& s) {
  const size_t point = s.find('.');
  const size_t base = point == std::string::npos ? s.size() : point;
  const size_t extension = point == std::string::npos ? 0 : s.size() - point - 1;
  if (base < 1 || base > 8 || extension > 3 || (point != std::string::npos && extension == 0))
    return false;
  for (char c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x7F || c == '?' || c == '*' || c == '/' || c == '\\' || c == ':')
      return false;
  }
  return s.find('.', base + 1) == std::string::npos;
}

[[noreturn]] void Fail(const std::string& pattern, const std::string& name, const char* why) {
  FuzzFailure("pattern [" + pattern + "] name [" + name + "]: " + why);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string pattern = input.substr(0, split);
  const std::string name = split == std::string::npos ? "" : input.substr(split + 1);
  const bool validName = DosValidName(name);
  if (validName && !ShapedLikeAName(name)) Fail(pattern, name, "valid, yet not shaped like a name");
  if (validName && !DosValidPattern(name)) Fail(pattern, name, "a valid name is no valid pattern");
  if (DosValidName(pattern) !=
      (DosValidPattern(pattern) && pattern.find_first_of("?*") == std::string::npos)) {
    Fail(pattern, name, "a pattern without wildcards judged unlike a name");
  }
  for (auto fold : {Upper, Lower}) {
    if (DosValidName(Folded(name, fold)) != validName) Fail(pattern, name, "case changed validity");
  }
  const bool matches = DosNameMatches(pattern, name);
  if (matches && !(validName && DosValidPattern(pattern)))
    Fail(pattern, name, "matched an invalid name");
  for (auto fold : {Upper, Lower}) {
    if (DosNameMatches(Folded(pattern, fold), name) != matches ||
        DosNameMatches(pattern, Folded(name, fold)) != matches) {
      Fail(pattern, name, "case changed the match");
    }
  }
  if (validName) {
    for (const char* all : {"*.*", "????????.???", "*.???", "????????.*"}) {
      if (!DosNameMatches(all, name)) Fail(all, name, "a name not matched by every name");
    }
    if (!DosNameMatches(name, name)) Fail(pattern, name, "a name does not match itself");
  }
  if (DosValidName(pattern) && validName && matches != DosSameName(pattern, name)) {
    Fail(pattern, name, "a pattern without wildcards matched another name");
  }
  if (DosSameName(pattern, name) != (Folded(pattern, Upper) == Folded(name, Upper))) {
    Fail(pattern, name, "DosSameName is no case-folded equality");
  }
  return 0;
}
