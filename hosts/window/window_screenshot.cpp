// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_screenshot.h"

#include <cstdio>
#include <vector>

#include "hosts/picture/screen_picture.h"

namespace {

// Renders the screen to PNG bytes in memory first, then hands them to the numbered writer with
// ScreenshotName as the naming function and this as the highest number, so a failed render creates
// no file.
constexpr int LastNumber = 99999;

}  // namespace

std::string ScreenshotName(int number) {
  char name[32];
  // Three digits are a minimum: 7 gives veldran_007.png, 1000 gives veldran_1000.png.
  std::snprintf(name, sizeof name, "veldran_%03d.png", number);
  return name;
}

NumberedWrite SaveScreenshot(const std::string& directory, const VgaState& screen) {
  std::vector<uint8_t> png;
  if (!ScreenPicture(screen, &png)) {
    NumberedWrite result;
    result.message = "no memory for the picture";
    return result;
  }
  return WriteNumberedFiles(directory, ScreenshotName, LastNumber,
                            {{"", std::string(png.begin(), png.end())}});
}
