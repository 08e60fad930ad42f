// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_text.h"

#include "pc/cp437.h"

namespace {

// The code page 437 character for a Unicode one, 0 when the PC has none.
uint8_t Cp437For(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<uint8_t>(c);
  for (int code = 0x80; code <= 0xFF; ++code) {
    if (Cp437ToUnicode(static_cast<uint8_t>(code)) == c) return static_cast<uint8_t>(code);
  }
  return 0;
}

// Decodes one UTF-8 character and advances past it; 0 for a malformed or overlong
// sequence, which is skipped up to the next byte that can start a character.
char32_t NextUtf8(const unsigned char*& p) {
  unsigned char lead = *p++;
  if (lead < 0x80) return lead;
  int more = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (more < 0) return 0;
  char32_t c = lead & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    if ((*p & 0xC0) != 0x80) return 0;
    c = (c << 6) | (*p++ & 0x3F);
  }
  static const char32_t Smallest[4] = {0, 0x80, 0x800, 0x10000};
  return c < Smallest[more] ? 0 : c;
}

}  // namespace

std::vector<uint8_t> TypedCp437(const char* utf8) {
  std::vector<uint8_t> codes;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p != 0;) {
    if (uint8_t code = Cp437For(NextUtf8(p))) codes.push_back(code);
  }
  return codes;
}
