// SPDX-License-Identifier: GPL-2.0-or-later
// PNG files of pictures of at most sixteen colours: 4-bit indexed colour, no interlace, no
// filter, the fastest zlib level (screens are mostly long runs of one colour).
#pragma once
#include <cstdint>
#include <vector>

// The bytes of one row of colour numbers packed two to a byte, the left pixel in the high half.
constexpr int PackedRowBytes(int width) { return (width + 1) / 2; }

// packed: height rows of colour numbers 0..15 so packed; palette: the 0x00RRGGBB of each
// number. False, with *png empty, when libpng refuses: no memory, or no pixels at all.
bool EncodeSixteenColourPng(const uint8_t* packed, int width, int height,
                            const uint32_t palette[16], std::vector<uint8_t>* png);
