// SPDX-License-Identifier: GPL-2.0-or-later
#include "pc/png.h"

#include <cstddef>

namespace {

// Builds a PNG in memory: EncodePng lays the pixels out as lines of RGB bytes, Zlib compresses
// them in a single pass, and Chunk frames each part with its length and CRC. Zlib asks MatchLength
// for a repeat at two distances and sends the outcome through Match or FixedLiteral into a
// BitWriter that appends to the same vector. The bit writer must be flushed before whole bytes
// follow it, since its last partial byte is not yet in the vector.
uint32_t CrcTableEntry(uint32_t n) {
  for (int k = 0; k < 8; ++k) n = (n & 1) ? 0xEDB88320u ^ (n >> 1) : n >> 1;
  return n;
}

uint32_t Crc(const uint8_t* data, size_t size) {
  // Built on the first call and shared by the later ones.
  static const auto table = [] {
    std::vector<uint32_t> t(256);
    for (uint32_t n = 0; n < 256; ++n) t[n] = CrcTableEntry(n);
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutU32(std::vector<uint8_t>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The length counts only the data, while the CRC also covers the four type bytes, so start lies
  // just after the length.
  size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data.begin(), data.end());
  PutU32(out, Crc(out->data() + start, out->size() - start));
}

// Deflate output, least significant bit first.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      byte_ |= static_cast<uint8_t>(((value >> i) & 1) << used_);
      if (++used_ == 8) Flush();
    }
  }
  // Huffman codes go most significant bit first.
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bits(code >> i, 1);
  }
  void Flush() {
    // A partial byte goes out with its unused high bits zero; with nothing pending no byte is
    // added.
    if (used_ == 0) return;
    out_->push_back(byte_);
    byte_ = 0;
    used_ = 0;
  }

 private:
  std::vector<uint8_t>* out_;
  uint8_t byte_ = 0;
  int used_ = 0;
};

void FixedLiteral(BitWriter* w, int symbol) {
  if (symbol < 144) w->Code(0x30 + symbol, 8);
  else if (symbol < 256) w->Code(0x190 + symbol - 144, 9);
  else if (symbol < 280) w->Code(symbol - 256, 7);
  else w->Code(0xC0 + symbol - 280, 8);
}

const int LengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int LengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int DistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                              33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int DistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter* w, int length, int distance) {
  // Searches down for the largest base not above the length: 12 stops at l = 8 (base 11), which
  // gives symbol 265 and one extra bit holding 1. A length under 3 would run off the table.
  int l = 28;
  while (LengthBase[l] > length) --l;
  FixedLiteral(w, 257 + l);
  w->Bits(static_cast<uint32_t>(length - LengthBase[l]), LengthExtra[l]);
  int d = 29;
  while (DistanceBase[d] > distance) --d;
  w->Code(static_cast<uint32_t>(d), 5);
  w->Bits(static_cast<uint32_t>(distance - DistanceBase[d]), DistanceExtra[d]);
}

// The source may overlap the bytes being matched, so a run of one colour can repeat its first
// pixel at distance 3. It stops at 258, the longest length deflate can code.
size_t MatchLength(const std::vector<uint8_t>& raw, size_t at, size_t distance) {
  if (distance > at) return 0;
  size_t n = 0;
  while (n < 258 && at + n < raw.size() && raw[at + n] == raw[at + n - distance]) ++n;
  return n;
}

std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw, size_t stride) {
  std::vector<uint8_t> z = {0x78, 0x01};
  BitWriter w(&z);
  w.Bits(1, 1);  // the last block
  w.Bits(1, 2);  // fixed Huffman codes
  for (size_t at = 0; at < raw.size();) {
    size_t left = MatchLength(raw, at, 3), above = MatchLength(raw, at, stride);
    // On a tie the pixel to the left wins, as distance 3 needs no extra bits.
    size_t length = left >= above ? left : above;
    if (length >= 3) {
      Match(&w, static_cast<int>(length), static_cast<int>(left >= above ? 3 : stride));
      at += length;
    } else {
      FixedLiteral(&w, raw[at++]);
    }
  }
  // Symbol 256 ends the block; Flush then fills up the byte so that the checksum starts on a byte
  // boundary.
  FixedLiteral(&w, 256);
  w.Flush();
  uint32_t a = 1, b = 0;
  // Adler-32 runs over the uncompressed bytes, not the deflate output.
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(&z, b << 16 | a);
  return z;
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* pixels, int width, int height) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (1 + 3 * width));
  for (int y = 0; y < height; ++y) {
    // This byte is why the stride is 1 + 3 x width: 1921 for 640 pixels.
    raw.push_back(0);  // filter: none
    for (int x = 0; x < width; ++x) {
      uint32_t p = pixels[y * width + x];
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
    }
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(&header, static_cast<uint32_t>(width));
  PutU32(&header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
  Chunk(&png, "IHDR", header);
  Chunk(&png, "IDAT", Zlib(raw, 1 + 3 * static_cast<size_t>(width)));
  Chunk(&png, "IEND", {});
  return png;
}
