// SPDX-License-Identifier: GPL-2.0-or-later
// The WebAssembly build's PNG writer, where libpng is not at hand: the same pictures (4-bit
// indexed colour, no filter), their image data in stored (uncompressed) deflate blocks. Only
// the headless runner built for node writes them; the page draws on its canvas.
#include "hosts/picture/png_writer.h"

#include <zlib.h>

#include <cstddef>
#include <string>

namespace {

constexpr size_t StoredBlockMax = 65535;

void PutU32(std::vector<uint8_t>* out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(crc32_z(0, out->data() + start, out->size() - start)));
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream of stored blocks.
std::vector<uint8_t> Stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t length = raw.size() - at < StoredBlockMax ? raw.size() - at : StoredBlockMax;
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  PutU32(&out, Adler32(raw));
  return out;
}

}  // namespace

bool EncodeSixteenColourPng(const uint8_t* packed, int width, int height,
                            const uint32_t palette[16], std::vector<uint8_t>* png) {
  png->clear();
  if (width <= 0 || height <= 0) return false;
  static const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png->assign(Signature, Signature + 8);
  std::vector<uint8_t> header;
  PutU32(&header, static_cast<uint32_t>(width));
  PutU32(&header, static_cast<uint32_t>(height));
  header.insert(header.end(), {4, 3, 0, 0, 0});  // 4 bits, indexed colour, no interlace
  Chunk(png, "IHDR", header);
  std::vector<uint8_t> colours;
  for (int i = 0; i < 16; ++i) {
    colours.push_back(static_cast<uint8_t>(palette[i] >> 16));
    colours.push_back(static_cast<uint8_t>(palette[i] >> 8));
    colours.push_back(static_cast<uint8_t>(palette[i]));
  }
  Chunk(png, "PLTE", colours);
  const size_t rowBytes = static_cast<size_t>(PackedRowBytes(width));
  std::vector<uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const uint8_t* row = packed + rowBytes * static_cast<size_t>(y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  Chunk(png, "IDAT", Stored(raw));
  Chunk(png, "IEND", {});
  return true;
}
