// SPDX-License-Identifier: GPL-2.0-or-later
// The PNG pictures of the screen, read back with libpng: sixteen-colour indexed images whose
// pixels are the colours the monitor shows.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "hosts/picture/png_writer.h"
#include "hosts/picture/screen_picture.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"

namespace {

// Sixteen different colours, two of them differing in blue alone by one step.
const uint32_t Palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFF54};

// Writes the encoded bytes to p.png in a directory from MakeTempDir and returns the path, because
// the decoder takes a file name and not a buffer.
std::string Saved(const std::vector<uint8_t>& png) {
  std::string path = MakeTempDir() + "/p.png";
  // The stream is a temporary that closes at the end of this statement, so the bytes are on file
  // before the caller opens the path. Binary mode keeps bytes equal to a newline from being
  // translated on Windows.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return path;
}

TEST(PngWriter, PicturesComeBackPixelForPixel) {
  struct Case {
    const char* what;
    int width, height;
    // Gives the colour number at a pixel. It must stay within 0 to 15, or the packing below would
    // spill into the neighbouring pixel.
    int (*index)(int x, int y);
  } cases[] = {
      {"one colour", 640, 480, [](int, int) { return 9; }},
      {"one pixel", 1, 1, [](int, int) { return 15; }},
      {"odd width: the last byte of a row half used", 97, 13,
       [](int x, int y) { return static_cast<int>((x * 2654435761u ^ y * 40503u) >> 7) & 15; }},
      {"every colour in stripes", 640, 40, [](int x, int) { return x % 16; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int stride = PackedRowBytes(c.width);
    std::vector<uint8_t> packed(static_cast<size_t>(stride) * c.height);
    std::vector<uint32_t> expected;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Two pixels share a byte, the even x in the high half. In the 97-pixel row the last
        // pixel, x = 96, goes to the high half of byte 48 and the low half stays 0. The OR relies
        // on the vector starting out zeroed.
        packed[y * stride + x / 2] |= static_cast<uint8_t>(c.index(x, y) << (x % 2 ? 0 : 4));
        expected.push_back(Palette[c.index(x, y)]);
      }
    }
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodeSixteenColourPng(packed.data(), c.width, c.height, Palette, &png));
    DecodedPng back = DecodePngFile(Saved(png));
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    EXPECT_EQ(back.bitDepth, 4);
    EXPECT_EQ(back.colourType, 3);
    // All sixteen entries are written even when the picture uses a single colour, as the first two
    // cases do.
    EXPECT_EQ(back.paletteSize, 16);
    // The decoder returns colours, not numbers. Since no two entries of Palette are equal, a wrong
    // number always shows up here as a wrong colour.
    EXPECT_TRUE(back.pixels == expected);
  }
}

TEST(PngWriter, RefusesAPictureWithoutPixels) {
  const uint8_t packed[4] = {};
  // Starts out filled, so that finding it empty proves a refusal clears what the caller passed in.
  std::vector<uint8_t> png = {1, 2, 3};
  EXPECT_FALSE(EncodeSixteenColourPng(packed, 0, 4, Palette, &png));
  EXPECT_TRUE(png.empty());
  EXPECT_FALSE(EncodeSixteenColourPng(packed, 4, 0, Palette, &png));
}

// The offset of a chunk's type in a PNG file.
size_t ChunkAt(const std::vector<uint8_t>& png, const char* type) {
  // Starts behind the 8-byte signature, with `at` on a chunk's length field and the type four
  // bytes on.
  for (size_t at = 8; at + 8 <= png.size();) {
    if (std::memcmp(&png[at + 4], type, 4) == 0) return at + 4;
    // Length, type and CRC take 12 bytes around the data, and the length is big-endian. The 13
    // data bytes of IHDR therefore lead from 8 to 33.
    at += 12 + (size_t{png[at]} << 24 | size_t{png[at + 1]} << 16 | size_t{png[at + 2]} << 8 |
                png[at + 3]);
  }
  // This records a failure without stopping the test, so the caller goes on with offset 0.
  ADD_FAILURE() << "no " << type << " chunk";
  return 0;
}

TEST(PngWriter, DecoderRefusesDamagedFiles) {
  std::vector<uint8_t> packed(PackedRowBytes(64) * 8, 0x3C);
  std::vector<uint8_t> png;
  ASSERT_TRUE(EncodeSixteenColourPng(packed.data(), 64, 8, Palette, &png));
  struct Case {
    const char* what;
    // Chunk data begins 4 bytes after the type, so IHDR + 6 is the third byte of the width and
    // PLTE + 10 the red of entry 2.
    size_t at;  // byte flipped
  } cases[] = {{"signature", 1},
               {"header data", ChunkAt(png, "IHDR") + 6},
               {"palette", ChunkAt(png, "PLTE") + 10},
               {"image data", ChunkAt(png, "IDAT") + 6},
               {"end chunk's CRC", png.size() - 2}};
  for (const Case& c : cases) {
    std::vector<uint8_t> damaged = png;
    // One flipped bit is enough: a CRC-32 catches every single-bit error in a chunk, and the
    // signature is compared as it stands.
    damaged[c.at] ^= 0x10;
    DecodedPng back = DecodePngFile(Saved(damaged));
    EXPECT_NE(back.error, "") << c.what;
    EXPECT_TRUE(back.pixels.empty()) << c.what;
  }
}

class ScreenPictureTest : public ::testing::Test {
 protected:
  void SetUp() override { PcReset(PcConfig{}, &host); }
  // The picture's pixels against the monitor's.
  void ExpectTheDisplayedFrame() {
    std::vector<uint8_t> png;
    ASSERT_TRUE(ScreenPicture(Vga, &png));
    DecodedPng back = DecodePngFile(Saved(png));
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.bitDepth, 4);
    EXPECT_EQ(back.colourType, 3);
    ASSERT_EQ(back.width, RenderWidth());
    ASSERT_EQ(back.height, RenderHeight());
    // Sized from the renderer, after the checks above have shown that the picture has the same
    // dimensions.
    std::vector<uint32_t> frame(static_cast<size_t>(RenderWidth()) * RenderHeight());
    RenderFrame(frame.data());
    EXPECT_TRUE(back.pixels == frame);
  }
  FakeHost host;
};

TEST_F(ScreenPictureTest, GraphicsScreenInEverySixteenColoursAndAChangedPalette) {
  BiosSetVideoMode(0x12);
  // Stripes three pixels wide put colour edges both inside a packed byte and between two bytes,
  // and each five lines shift them by one colour.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) VgaSetPixel(x, y, static_cast<uint8_t>((x / 3 + y / 5) % 16));
  }
  ExpectTheDisplayedFrame();
  // Two numbers showing the same colour, and one showing another number's colour.
  Vga.palette[7] = Vga.palette[5];
  // The planes keep their colour numbers, so the second comparison differs from the first by the
  // palette alone.
  Vga.palette[0] = 0x3F;
  ExpectTheDisplayedFrame();
}

TEST_F(ScreenPictureTest, TextScreenInItsAttributes) {
  BiosSetVideoMode(3);
  // The character is the low byte and the attribute the high one. The first 256 cells already go
  // through every attribute; cell 26, for example, is 'A' with 0x1A.
  for (int i = 0; i < 80 * 25; ++i) {
    Vga.text[i] = static_cast<uint16_t>('A' + i % 26) | static_cast<uint16_t>((i % 256) << 8);
  }
  ExpectTheDisplayedFrame();
}

}  // namespace
