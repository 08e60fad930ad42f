// SPDX-License-Identifier: GPL-2.0-or-later
// Typed text as the PC's characters: UTF-8 from the window system into code page 437.
#pragma once
#include <cstdint>
#include <vector>

// The code page 437 characters of a UTF-8 text, in order. Characters the PC has no code for
// (and control characters, and malformed bytes) are left out.
std::vector<uint8_t> TypedCp437(const char* utf8);
