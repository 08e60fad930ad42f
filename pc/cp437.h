// SPDX-License-Identifier: GPL-2.0-or-later
// Code page 437, the character set of the emulated PC, as Unicode.
#pragma once
#include <cstdint>
#include <string>

// The Unicode character that code page 437 shows for code (0 shows as a space).
char32_t Cp437ToUnicode(uint8_t code);
// Appends the UTF-8 form of a Unicode character.
void AppendUtf8(std::string* out, char32_t c);
