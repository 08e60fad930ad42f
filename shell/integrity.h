// SPDX-License-Identifier: GPL-2.0-or-later
// The executable's seal: after linking, the build appends a trailer holding a CRC-32 of
// every byte before it. A sealed image whose bytes no longer match fails the start-up
// check; an image without a trailer passes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

uint32_t Crc32(const uint8_t* data, size_t size);
// The trailer for an image of these bytes.
std::vector<uint8_t> SealTrailer(const std::vector<uint8_t>& image);
// The image ends in a trailer (whether or not its CRC matches).
bool ImageSealed(const std::vector<uint8_t>& image);
// Bytes of the trailer at the end of a sealed image.
constexpr size_t SealTrailerSize = 8;
bool ImageIntact(const std::vector<uint8_t>& image);
