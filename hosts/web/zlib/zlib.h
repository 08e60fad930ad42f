// SPDX-License-Identifier: GPL-2.0-or-later
// The part of zlib the program uses, for the WebAssembly build, where zlib is not at hand:
// the CRC-32 of the zip format (reflected polynomial 0xEDB88320), as zlib computes it.
#pragma once
#include <cstddef>

unsigned long crc32_z(unsigned long crc, const unsigned char* buf, size_t len);
