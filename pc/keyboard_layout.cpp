// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/keyboard_layout.h"

#include <cstring>

namespace {

// One named key and the two bytes it yields. NamedKeys holds whole names that are compared without
// regard to case, while CtrlCharacters holds one-character names of which only the first character
// is compared.
struct Key {
  const char* name;
  // PcPressKey stores such a pair as scan << 8 | character, so Enter (13, 0x1C) enters the buffer
  // as 0x1C0D. A character of 0 or 0xE0 marks a key told apart by its scan code.
  uint8_t character, scan;
};

// clang-format off
const Key NamedKeys[] = {
    {"Enter", 13, 0x1C},     {"Esc", 27, 0x01},       {"Backspace", 8, 0x0E},
    {"Tab", 9, 0x0F},        {"Space", 32, 0x39},     {"Shift+Tab", 0, 0x0F},
    {"Ctrl+Enter", 10, 0x1C}, {"Up", 0xE0, 0x48},     {"Down", 0xE0, 0x50},
    {"Left", 0xE0, 0x4B},    {"Right", 0xE0, 0x4D},   {"Home", 0xE0, 0x47},
    {"End", 0xE0, 0x4F},     {"PgUp", 0xE0, 0x49},    {"PgDn", 0xE0, 0x51},
    {"Ins", 0xE0, 0x52},     {"Del", 0xE0, 0x53},
    // with Ctrl and Alt, as the enhanced keyboard's BIOS reports them
    {"Ctrl+Backspace", 0x7F, 0x0E}, {"Alt+Backspace", 0, 0x0E}, {"Alt+Enter", 0, 0x1C},
    {"Alt+Esc", 0, 0x01},           {"Ctrl+Tab", 0, 0x94},      {"Alt+Tab", 0, 0xA5},
    {"Ctrl+Up", 0xE0, 0x8D},   {"Ctrl+Down", 0xE0, 0x91}, {"Ctrl+Left", 0xE0, 0x73},
    {"Ctrl+Right", 0xE0, 0x74}, {"Ctrl+Home", 0xE0, 0x77}, {"Ctrl+End", 0xE0, 0x75},
    {"Ctrl+PgUp", 0xE0, 0x84}, {"Ctrl+PgDn", 0xE0, 0x76}, {"Ctrl+Ins", 0xE0, 0x92},
    {"Ctrl+Del", 0xE0, 0x93},  {"Alt+Up", 0, 0x98},       {"Alt+Down", 0, 0xA0},
    {"Alt+Left", 0, 0x9B},     {"Alt+Right", 0, 0x9D},    {"Alt+Home", 0, 0x97},
    {"Alt+End", 0, 0x9F},      {"Alt+PgUp", 0, 0x99},     {"Alt+PgDn", 0, 0xA1},
    {"Alt+Ins", 0, 0xA2},      {"Alt+Del", 0, 0xA3},
    {"Ctrl+Esc", 27, 0x01},    {"Ctrl+Space", 32, 0x39},  {"Alt+Space", 32, 0x39},
    // the keypad with Ctrl (the same with Num Lock on or off) and its grey keys with Alt
    {"Ctrl+KP7", 0, 0x77},     {"Ctrl+KP8", 0, 0x8D},     {"Ctrl+KP9", 0, 0x84},
    {"Ctrl+KP4", 0, 0x73},     {"Ctrl+KP5", 0, 0x8F},     {"Ctrl+KP6", 0, 0x74},
    {"Ctrl+KP1", 0, 0x75},     {"Ctrl+KP2", 0, 0x91},     {"Ctrl+KP3", 0, 0x76},
    {"Ctrl+KP0", 0, 0x92},     {"Ctrl+KP.", 0, 0x93},     {"Ctrl+KP/", 0, 0x95},
    {"Ctrl+KP*", 0, 0x96},     {"Ctrl+KP-", 0, 0x8E},     {"Ctrl+KP+", 0, 0x90},
    {"Ctrl+KPEnter", 10, 0xE0}, {"Alt+KP/", 0, 0xA4},     {"Alt+KP*", 0, 0x37},
    {"Alt+KP-", 0, 0x4A},      {"Alt+KP+", 0, 0x4E},      {"Alt+KPEnter", 0, 0xA6},
};
// clang-format on

// Keys of the main block other than letters with Ctrl: the few that have a control code.
const Key CtrlCharacters[] = {
    {"2", 0, 0x03},    {"6", 0x1E, 0x07}, {"-", 0x1F, 0x0C},
    {"[", 0x1B, 0x1A}, {"]", 0x1D, 0x1B}, {"\\", 0x1C, 0x2B},
};

// Characters in US layout order of their scan codes: unshifted, then shifted.
struct Typed {
  // Both characters share one scan code, so a lookup by either finds the same entry.
  char plain, shifted;
  uint8_t scan;
};

// clang-format off
const Typed TypedKeys[] = {
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'q', 'Q', 0x10}, {'w', 'W', 0x11}, {'e', 'E', 0x12},
    {'r', 'R', 0x13}, {'t', 'T', 0x14}, {'y', 'Y', 0x15}, {'u', 'U', 0x16}, {'i', 'I', 0x17},
    {'o', 'O', 0x18}, {'p', 'P', 0x19}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {'a', 'A', 0x1E},
    {'s', 'S', 0x1F}, {'d', 'D', 0x20}, {'f', 'F', 0x21}, {'g', 'G', 0x22}, {'h', 'H', 0x23},
    {'j', 'J', 0x24}, {'k', 'K', 0x25}, {'l', 'L', 0x26}, {';', ':', 0x27}, {'\'', '"', 0x28},
    {'`', '~', 0x29}, {'\\', '|', 0x2B}, {'z', 'Z', 0x2C}, {'x', 'X', 0x2D}, {'c', 'C', 0x2E},
    {'v', 'V', 0x2F}, {'b', 'B', 0x30}, {'n', 'N', 0x31}, {'m', 'M', 0x32}, {',', '<', 0x33},
    {'.', '>', 0x34}, {'/', '?', 0x35}, {' ', ' ', 0x39},
};
// clang-format on

// Function keys F1..F12: scan codes plain, with Shift, with Ctrl, with Alt.
const uint8_t FunctionScans[4][12] = {
    {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x85, 0x86},
    {0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x87, 0x88},
    {0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x89, 0x8A},
    {0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x8B, 0x8C},
};

// A keypad key pressed without Ctrl or Alt; the combinations with those are entries of NamedKeys.
struct Keypad {
  const char* name;
  uint8_t character;  // with Num Lock on (or a key Num Lock does not change)
  uint8_t scan;
  // When true and Num Lock is off, the character becomes 0 and the scan code stays the same.
  bool cursorWithoutNumLock;
};

// clang-format off
const Keypad KeypadKeys[] = {
    {"KP7", '7', 0x47, true},  {"KP8", '8', 0x48, true},  {"KP9", '9', 0x49, true},
    {"KP4", '4', 0x4B, true},  {"KP5", '5', 0x4C, true},  {"KP6", '6', 0x4D, true},
    {"KP1", '1', 0x4F, true},  {"KP2", '2', 0x50, true},  {"KP3", '3', 0x51, true},
    {"KP0", '0', 0x52, true},  {"KP.", '.', 0x53, true},  {"KP-", '-', 0x4A, false},
    {"KP+", '+', 0x4E, false}, {"KP*", '*', 0x37, false}, {"KP/", '/', 0xE0, false},
    {"KPEnter", 13, 0xE0, false},
};
// clang-format on

bool SameText(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Returns true in every case, so that a lookup can store its result and report success in one
// return statement. The lookups write their outputs only through here, so a failed one leaves both
// untouched.
bool Set(uint8_t c, uint8_t s, uint8_t* character, uint8_t* scan) {
  *character = c;
  *scan = s;
  return true;
}

// The number after a prefix such as "F" or "Alt+F", 1..12.
int FunctionNumber(const std::string& name, const char* prefix) {
  size_t n = std::strlen(prefix);
  // At least one character must follow the prefix, which makes digits[0] below valid and leaves
  // "Alt+F" to be read as Alt with the letter F.
  if (name.size() <= n || strncasecmp(name.c_str(), prefix, n) != 0) return 0;
  std::string digits = name.substr(n);
  // Two digits at most and no leading zero: "F01" and "F100" are refused.
  if (digits.size() > 2 || digits[0] == '0') return 0;
  int value = 0;
  for (char d : digits) {
    if (d < '0' || d > '9') return 0;
    value = value * 10 + (d - '0');
  }
  // 0 means no match, so the caller can test the result directly; "F13" gives 0 as well.
  return value >= 1 && value <= 12 ? value : 0;
}

// Matches case exactly and returns a pointer into the static table, or null for a character that
// no listed key types.
const Typed* TypedFor(char c) {
  for (const Typed& t : TypedKeys) {
    if (t.plain == c || t.shifted == c) return &t;
  }
  return nullptr;
}

}  // namespace

// The character is passed on as given, so 'a' and 'A' differ in the character byte but share scan
// code 0x1E.
bool PcKeyForCharacter(char c, uint8_t* character, uint8_t* scan) {
  const Typed* t = TypedFor(c);
  if (t == nullptr) return false;
  return Set(static_cast<uint8_t>(c), t->scan, character, scan);
}

// Tries single characters, then the named keys, then function keys, and last Alt or Ctrl with one
// character.
bool PcKeyByName(const std::string& name, uint8_t* character, uint8_t* scan) {
  // A single character is settled here, with its case kept. A lone blank is refused; that key goes
  // by the name "Space".
  if (name.size() == 1) return name[0] != ' ' && PcKeyForCharacter(name[0], character, scan);
  for (const Key& k : NamedKeys) {
    if (SameText(name, k.name)) return Set(k.character, k.scan, character, scan);
  }
  // In the order of the rows of FunctionScans, since the same index serves both.
  static const char* const FunctionPrefixes[4] = {"F", "Shift+F", "Ctrl+F", "Alt+F"};
  for (int kind = 0; kind < 4; ++kind) {
    // A nonzero f is 1..12, so f - 1 stays within the row: "Ctrl+F5" takes row 2, column 4, which
    // is 0x62.
    if (int f = FunctionNumber(name, FunctionPrefixes[kind])) {
      return Set(0, FunctionScans[kind][f - 1], character, scan);
    }
  }
  // The exact lengths leave just one character after the prefix, which name.back() picks up.
  bool alt = name.size() == 5 && strncasecmp(name.c_str(), "Alt+", 4) == 0;
  bool ctrl = name.size() == 6 && strncasecmp(name.c_str(), "Ctrl+", 5) == 0;
  if (alt || ctrl) {
    char c = name.back();
    // Makes "ctrl+c" and "Ctrl+C" the same key.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const Typed* t = TypedFor(c);
    // Every letter is in TypedKeys, so t cannot be null here. Ctrl+C gives character 3 and Alt+C
    // gives 0, both with scan code 0x2E.
    if (c >= 'A' && c <= 'Z')
      return Set(alt ? 0 : static_cast<uint8_t>(c - 'A' + 1), t->scan, character, scan);
    // Ctrl with a character outside the short table, such as "Ctrl+1", names no key; returning
    // here keeps it from the Alt codes below.
    if (ctrl) {
      for (const Key& k : CtrlCharacters) {
        if (k.name[0] == c) return Set(k.character, k.scan, character, scan);
      }
      return false;
    }
    // Alt+1..Alt+9 are 78h..80h, Alt+0 81h, Alt+- and Alt+= follow; the other keys give
    // their own scan code. Only the unshifted character names a key here.
    if (c >= '1' && c <= '9')
      return Set(0, static_cast<uint8_t>(0x78 + (c - '1')), character, scan);
    if (c == '0') return Set(0, 0x81, character, scan);
    if (c == '-') return Set(0, 0x82, character, scan);
    if (c == '=') return Set(0, 0x83, character, scan);
    // "Alt+;" gives 0x27, while "Alt+:" fails because ':' is the shifted character.
    if (t != nullptr && t->plain == c && c != ' ') return Set(0, t->scan, character, scan);
  }
  return false;
}

// Plain keypad names only: the table has no entry with a modifier, so "Ctrl+KP7" fails here and is
// found by PcKeyByName.
bool PcKeypadKey(const std::string& name, bool numLock, uint8_t* character, uint8_t* scan) {
  for (const Keypad& k : KeypadKeys) {
    if (!SameText(name, k.name)) continue;
    // KP7 gives (0, 0x47) with Num Lock off and ('7', 0x47) with it on; KP+ gives ('+', 0x4E)
    // either way.
    if (!numLock && k.cursorWithoutNumLock) return Set(0, k.scan, character, scan);
    return Set(k.character, k.scan, character, scan);
  }
  return false;
}
