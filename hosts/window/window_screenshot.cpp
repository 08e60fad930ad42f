// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_screenshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "hosts/picture/screen_picture.h"

namespace {

constexpr int LastNumber = 99999;

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string ScreenshotName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "veldran_%03d.png", number);
  return name;
}

std::string SaveScreenshot(const std::string& directory, const VgaState& screen, std::string* error) {
  std::vector<uint8_t> png;
  if (!ScreenPicture(screen, &png)) {
    *error = "no memory for the picture";
    return "";
  }
  // Creating the file exclusively takes a number atomically, even against another copy of
  // the program saving into the same directory.
  for (int number = 1; number <= LastNumber; ++number) {
    std::string path = directory + "/" + ScreenshotName(number);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      *error = "cannot create " + path + ": " + std::strerror(errno);
      return "";
    }
    bool written = WriteAll(fd, png);
    int writeErrno = errno;
    if (close(fd) != 0 && written) {
      written = false;
      writeErrno = errno;
    }
    if (!written) {
      unlink(path.c_str());
      *error = "cannot write " + path + ": " + std::strerror(writeErrno);
      return "";
    }
    return path;
  }
  *error = "no free name left in " + directory;
  return "";
}
