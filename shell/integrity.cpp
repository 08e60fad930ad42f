// SPDX-License-Identifier: GPL-2.0-or-later
// The seal is the four bytes "VSL1" followed by the little-endian CRC-32 (the reflected
// polynomial 0xEDB88320, as in zip files) of every byte before them.
#include "shell/integrity.h"

#include <zlib.h>

namespace {

constexpr uint8_t SealMagic[4] = {'V', 'S', 'L', '1'};
constexpr size_t SealSize = SealTrailerSize;

uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size) {
  return static_cast<uint32_t>(crc32_z(0, data, size));
}

std::vector<uint8_t> SealTrailer(const std::vector<uint8_t>& image) {
  const uint32_t crc = Crc32(image.data(), image.size());
  std::vector<uint8_t> trailer(SealMagic, SealMagic + 4);
  for (int k = 0; k < 4; ++k) trailer.push_back(uint8_t(crc >> (8 * k)));
  return trailer;
}

bool ImageSealed(const std::vector<uint8_t>& image) {
  if (image.size() < SealSize) return false;
  const uint8_t* t = image.data() + image.size() - SealSize;
  for (int k = 0; k < 4; ++k)
    if (t[k] != SealMagic[k]) return false;
  return true;
}

bool ImageIntact(const std::vector<uint8_t>& image) {
  if (!ImageSealed(image)) return true;
  const size_t length = image.size() - SealSize;
  return Crc32(image.data(), length) == ReadLe32(image.data() + length + 4);
}
