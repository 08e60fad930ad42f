// SPDX-License-Identifier: GPL-2.0-or-later
// The ROM 8x16 character set of the emulated VGA (code page 437), 256 glyphs of 16 bytes.
#pragma once
#include <cstdint>

extern const uint8_t RomFont8x16[256 * 16];
