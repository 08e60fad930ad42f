// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_screenshot.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "hosts/common/atomic_file.h"
#include "hosts/picture/screen_picture.h"

namespace {

constexpr int LastNumber = 99999;

}  // namespace

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "veldran_%03d.png", number);
  return name;
}

std::string SaveScreenshot(const std::string& directory, const VgaState& screen,
                           std::string* error) {
  std::vector<uint8_t> png;
  if (!ScreenPicture(screen, &png)) {
    *error = "no memory for the picture";
    return "";
  }
  const std::string bytes(png.begin(), png.end());
  // A name is taken only if it is free, even against another copy of the program saving
  // into the same directory; names seen in use are passed over without writing.
  for (int number = 1; number <= LastNumber; ++number) {
    const std::string path = directory + "/" + ScreenshotName(number);
    if (access(path.c_str(), F_OK) == 0) continue;
    bool taken = false;
    if (WriteFileAtomically(path, bytes, Publish::OnlyIfFree, error, &taken)) return path;
    if (!taken) return "";
  }
  *error = "no free name left in " + directory;
  return "";
}
