// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/png_decode.h"

#include <png.h>

#include <cstdio>

namespace {

// Decodes a PNG in two guarded libpng stages, first the header with the conversions to apply, then
// the rows, and packs the bytes into pixels. Each stage sets its own jump target, so an error
// inside libpng turns into a false return from the stage that was running. The message reaches
// DecodePngFile through a Failure on its stack, which libpng holds as its error pointer. The
// header stage must run first, as the row size and count used for the buffers come from it.
struct Failure {
  char message[200] = "";
};

// libpng reports its errors by a long jump back into the reading function, which has
// nothing to destroy.
[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
  // Copied before the jump, which may discard the stack frame the text lives in; anything beyond
  // 199 characters is cut.
  std::snprintf(failure->message, sizeof failure->message, "%s", message);
  png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

bool ReadHeader(png_structp png, png_infop info, DecodedPng* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // These are read before the conversions below, since png_read_update_info rewrites the info to
  // describe the converted rows.
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->bitDepth = png_get_bit_depth(png, info);
  out->colourType = png_get_color_type(png, info);
  png_colorp palette;
  int entries = 0;
  if (png_get_PLTE(png, info, &palette, &entries) != 0) out->paletteSize = entries;
  // Whatever is stored comes out as 8-bit RGB.
  png_set_expand(png);
  png_set_strip_16(png);
  // Expansion turns a transparency chunk into an alpha channel, so this drops that too and leaves
  // three bytes per pixel.
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_set_interlace_handling(png);
  // From here png_get_rowbytes gives the converted size: a row of 5 palette pixels at 4 bits is
  // stored in 3 bytes but needs 15.
  png_read_update_info(png, info);
  return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytep* rows) {
  // The target set in ReadHeader died when that function returned, so this stage needs its own.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, info);
  return true;
}

}  // namespace

DecodedPng DecodePngFile(const std::string& path) {
  DecodedPng decoded;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    decoded.error = "cannot open " + path;
    return decoded;
  }
  Failure failure;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, Fail, Ignore);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = info != nullptr;
  if (ok) {
    png_init_io(png, file);
    ok = ReadHeader(png, info, &decoded);
  }
  if (ok) {
    const size_t stride = png_get_rowbytes(png, info);
    // The buffers belong to this frame, not to ReadRows, because a long jump runs no destructors
    // in the frame it cuts short.
    std::vector<png_byte> data(stride * decoded.height);
    std::vector<png_bytep> rows(decoded.height);
    for (int y = 0; y < decoded.height; ++y) rows[y] = data.data() + y * stride;
    ok = ReadRows(png, info, rows.data());
    // Three bytes make one pixel: 0x12, 0x34, 0x56 become 0x123456.
    for (size_t i = 0; ok && i + 2 < data.size(); i += 3) {
      decoded.pixels.push_back(static_cast<uint32_t>(data[i]) << 16 |
                               static_cast<uint32_t>(data[i + 1]) << 8 | data[i + 2]);
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  if (!ok) {
    decoded.error = failure.message[0] != '\0' ? failure.message : "libpng cannot read it";
    decoded.pixels.clear();
  }
  return decoded;
}
