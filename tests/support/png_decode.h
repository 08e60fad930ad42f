// SPDX-License-Identifier: GPL-2.0-or-later
// Reads a PNG file back for the tests, with libpng: its format as stored and its pixels as
// 8-bit RGB.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
  int width = 0, height = 0;
  int bitDepth = 0, colourType = 0;  // as the header stores them (3: indexed colour)
  int paletteSize = 0;               // entries of the palette, 0 without one
  std::vector<uint32_t> pixels;      // 0xRRGGBB, row by row
  std::string error;                 // on a fault what libpng found; then no pixels
};
DecodedPng DecodePngFile(const std::string& path);
