// SPDX-License-Identifier: GPL-2.0-or-later
// The window's screenshots: the emulated screen as it stands, into the first free name,
// never over a file that is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/window/window_screenshot.h"
#include "pc/bios_video.h"
#include "pc/host.h"
#include "pc/render.h"
#include "pc/vga.h"
#include "tests/support/fake_host.h"
#include "tests/support/headless_run.h"

namespace {

// Saves pictures of the emulated screen into a fresh temporary directory and checks the name
// chosen, the pixels written and what happens to files already there. The fixture resets the
// emulated PC before each test; Save then passes the shared Vga state to SaveScreenshot and splits
// the result into a path and a message. Numbers are padded to three digits but not cut, so 1000
// simply makes the name longer.
TEST(ScreenshotName, ThreeDigitsAtLeast) {
  EXPECT_EQ(ScreenshotName(1), "veldran_001.png");
  EXPECT_EQ(ScreenshotName(42), "veldran_042.png");
  EXPECT_EQ(ScreenshotName(999), "veldran_999.png");
  EXPECT_EQ(ScreenshotName(1000), "veldran_1000.png");
}

// A file that cannot be opened reads as empty, which differs from the text Keep writes, so a lost
// file fails the comparison.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PcReset(PcConfig{}, &host);
    dir = MakeTempDir();
  }
  // Returns the path, or an empty string when nothing was written; paths is read only after
  // Written() has confirmed success.
  std::string Save() {
    const NumberedWrite saved = SaveScreenshot(dir, Vga);
    error = saved.message;
    return saved.Written() ? saved.paths[0] : "";
  }
  void Keep(const std::string& name) { std::ofstream(dir + "/" + name) << "kept " << name; }
  FakeHost host;
  std::string dir, error;
};

TEST_F(ScreenshotTest, PictureIsTheScreenWithoutTheBorder) {
  for (uint8_t mode : {uint8_t{0x12}, uint8_t{3}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    BiosSetVideoMode(mode);
    // A border colour is set so that a picture that included the border would differ in size or
    // pixels.
    BiosSetBorderColour(0x3F);
    const uint8_t text[] = {'P', 'N', 'G'};
    BiosWriteString(0, 0x1E, 10, 20, text, 3);
    std::string path = Save();
    ASSERT_NE(path, "") << error;
    DecodedPng png = DecodePngFile(path);
    ASSERT_EQ(png.error, "");
    ASSERT_EQ(png.width, RenderWidth());
    ASSERT_EQ(png.height, RenderHeight());
    std::vector<uint32_t> frame(static_cast<size_t>(RenderWidth()) * RenderHeight());
    RenderFrame(frame.data());
    EXPECT_TRUE(png.pixels == frame);
  }
}

// Numbers 1, 3 and 4 are taken, so the saves must fill the gap at 2 and then, with 2 now used, go
// on to 5.
TEST_F(ScreenshotTest, TakesTheFirstFreeNumberAndReplacesNothing) {
  Keep(ScreenshotName(1));
  Keep(ScreenshotName(3));
  std::filesystem::create_directory(dir + "/" + ScreenshotName(4));  // not a file, but taken
  EXPECT_EQ(Save(), dir + "/" + ScreenshotName(2));
  EXPECT_EQ(Save(), dir + "/" + ScreenshotName(5));
  EXPECT_EQ(Contents(dir + "/" + ScreenshotName(1)), "kept " + ScreenshotName(1));
  EXPECT_EQ(Contents(dir + "/" + ScreenshotName(3)), "kept " + ScreenshotName(3));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/" + ScreenshotName(4)));
}

// The missing directory must not be created, and the message has to name the full path that was
// tried.
TEST_F(ScreenshotTest, FailureIsReportedAndLeavesNoFile) {
  dir += "/missing";
  EXPECT_EQ(Save(), "");
  EXPECT_NE(error.find(dir + "/" + ScreenshotName(1)), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
