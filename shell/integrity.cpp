// SPDX-License-Identifier: GPL-2.0-or-later
// The seal is the four bytes "VSL1" followed by the little-endian CRC-32 (the reflected
// polynomial 0xEDB88320, as in zip files) of every byte before them.
#include "shell/integrity.h"

namespace {

constexpr uint8_t SealMagic[4] = {'V', 'S', 'L', '1'};
constexpr size_t SealSize = SealTrailerSize;

// Eight tables, so the check of a large image reads eight bytes per step.
struct CrcTables {
  uint32_t t[8][256];
};

constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  auto& t = tables.t;
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][n] = c;
  }
  for (uint32_t n = 0; n < 256; ++n)
    for (size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
  return tables;
}

constexpr CrcTables Tables = MakeCrcTables();
constexpr const uint32_t (&CrcTable)[8][256] = Tables.t;

uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  while (size >= 8) {
    const uint32_t lo = c ^ ReadLe32(data);
    const uint32_t hi = ReadLe32(data + 4);
    c = CrcTable[7][lo & 0xFF] ^ CrcTable[6][(lo >> 8) & 0xFF] ^ CrcTable[5][(lo >> 16) & 0xFF] ^
        CrcTable[4][lo >> 24] ^ CrcTable[3][hi & 0xFF] ^ CrcTable[2][(hi >> 8) & 0xFF] ^
        CrcTable[1][(hi >> 16) & 0xFF] ^ CrcTable[0][hi >> 24];
    data += 8;
    size -= 8;
  }
  while (size--) c = CrcTable[0][(c ^ *data++) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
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
