// SPDX-License-Identifier: GPL-2.0-or-later
// The PNG writer of the dumps, read back by an independent decoder of the format.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pc/png.h"
#include "tests/support/headless_run.h"

namespace {

// Encodes pixels with EncodePng, writes them to a file in a fresh temporary directory and reads
// that back with DecodePngFile, the path each picture test takes. One test expects size and pixels
// to return unchanged for patterns that compress very differently; the other damages single bytes
// and expects an error, which shows that an empty error text means something.
DecodedPng RoundTrip(const std::vector<uint32_t>& pixels, int width, int height) {
  std::vector<uint8_t> png = EncodePng(pixels.data(), width, height);
  std::string path = MakeTempDir() + "/p.png";
  // Binary mode keeps the bytes as they are on every platform, and the stream closes here, before
  // the decoder opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return DecodePngFile(path);
}

TEST(PngWriter, PicturesComeBackPixelForPixel) {
  struct Case {
    const char* what;
    int width, height;
    uint32_t (*pixel)(int x, int y);
  } cases[] = {
      {"one colour", 640, 480, [](int, int) { return 0x0055AAu; }},
      {"one pixel", 1, 1, [](int, int) { return 0xFFFFFFu; }},
      {"noise: no repeats to use",
       97, 13,
       [](int x, int y) { return (static_cast<uint32_t>(x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFFu; }},
      {"stripes: repeats of the line above", 640, 40,
       [](int x, int) { return x % 7 < 3 ? 0xAA0000u : 0x00FF55u; }},
      {"short runs of every length", 300, 20,
       [](int x, int y) { return (x / (1 + (x + y) % 9)) % 2 ? 0xFFFF55u : 0x000000u; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> pixels;
    // Pixels go in row by row from the top, x running fastest.
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) pixels.push_back(c.pixel(x, y));
    }
    DecodedPng back = RoundTrip(pixels, c.width, c.height);
    // After a decoding error the size and pixels would mean nothing, so the test stops here.
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    EXPECT_EQ(back.pixels, pixels);
  }
}

TEST(PngWriter, DecoderRefusesDamagedFiles) {
  std::vector<uint32_t> pixels(64 * 8, 0x123456u);
  std::vector<uint8_t> png = EncodePng(pixels.data(), 64, 8);
  struct Case {
    const char* what;
    size_t at;  // byte flipped
  } cases[] = {{"signature", 1}, {"header data", 16}, {"image data", 45}, {"end chunk", png.size() - 2}};
  for (const Case& c : cases) {
    std::vector<uint8_t> damaged = png;
    // The exclusive or flips one bit, so the byte changes whatever it held.
    damaged[c.at] ^= 0x10;
    std::string path = MakeTempDir() + "/d.png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    EXPECT_NE(DecodePngFile(path).error, "") << c.what;
  }
}

}  // namespace
