// SPDX-License-Identifier: GPL-2.0-or-later
// PNG files of screen pictures (the headless dumps, the window's screenshots): 8-bit RGB,
// no interlace, one zlib stream compressed with the fixed Huffman codes of deflate and
// repeats of the pixel to the left or the line above (screens are mostly runs), with a
// correct CRC-32 per chunk and Adler-32 for the stream.
#pragma once
#include <cstdint>
#include <vector>

// pixels: width x height values 0x00RRGGBB, row by row.
std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height);
