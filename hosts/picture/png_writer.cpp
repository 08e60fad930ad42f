// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/picture/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <new>

namespace {

// libpng's output callback: the io pointer is the vector handed to png_set_write_fn, so the
// encoded bytes collect in the caller's buffer.
void Append(png_structp png, png_bytep data, size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  // The failure is only noted inside the handler and raised after it: png_error leaves by a long
  // jump, which must not cut across a live exception.
  bool stored = true;
  try {
    out->insert(out->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

// Given explicitly because libpng's default flush would treat the io pointer as a stdio stream.
void NoFlush(png_structp) {}

// libpng reports its errors by a long jump back into Write, which has nothing to destroy.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

bool Write(png_structp png, png_infop info, const png_color* colours, const uint8_t* packed,
           int width, int height) {
  // Set before the first libpng call here that can fail: it returns 0 now, and 1 when Fail jumps
  // back, which ends the write with false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  const size_t stride = PackedRowBytes(width);
  for (int y = 0; y < height; ++y) png_write_row(png, packed + y * stride);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool EncodeSixteenColourPng(const uint8_t* packed, int width, int height,
                            const uint32_t palette[16], std::vector<uint8_t>* png) {
  png_color colours[16];
  // Splits 0x00RRGGBB into bytes: 0x00AA5500 gives red AA, green 55, blue 00.
  for (int i = 0; i < 16; ++i) {
    colours[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
  }
  png->clear();
  png->reserve(1 << 16);  // room for a usual screen
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  if (writer == nullptr) return false;
  png_infop info = png_create_info_struct(writer);
  bool ok = info != nullptr;
  if (ok) {
    png_set_write_fn(writer, png, Append, NoFlush);
    ok = Write(writer, info, colours, packed, width, height);
  }
  // Runs after failure too, as Write returns in both cases; a null info is accepted.
  png_destroy_write_struct(&writer, &info);
  // Drops the part of a picture written before the error.
  if (!ok) png->clear();
  return ok;
}
