// SPDX-License-Identifier: GPL-2.0-or-later
#include <zlib.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> Table = MakeTable();

}  // namespace

// Continues crc over len more bytes; a null buf gives the start value 0, as in zlib.
unsigned long crc32_z(unsigned long crc, const unsigned char* buf, size_t len) {
  if (buf == nullptr) return 0;
  uint32_t c = static_cast<uint32_t>(crc) ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < len; ++i) c = Table[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
