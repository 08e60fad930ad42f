// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_data_home.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string DataHomeDirectory(const char* xdgDataHome, const char* home) {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is passed over for HOME, not joined to the current directory.
  if (Absolute(xdgDataHome)) {
    base = xdgDataHome;
  } else if (Absolute(home)) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    return "";
  }
  return (base.lexically_normal() / "veldran").string();
}

bool MakeDataHome(const std::string& directory, std::string* error) {
  // Grows by one part a turn: "/a/b" is tried as "/", "/a" and "/a/b", so each parent exists
  // before its child.
  std::filesystem::path prefix;
  for (const std::filesystem::path& part : std::filesystem::path(directory)) {
    prefix /= part;
    // Making first and asking afterwards also copes with another process making the directory
    // meanwhile. One already there keeps its permissions.
    if (mkdir(prefix.c_str(), S_IRWXU) == 0) continue;
    // Kept at once, as the is_directory call below may overwrite errno.
    const int reason = errno;
    std::error_code code;
    if (reason == EEXIST && std::filesystem::is_directory(prefix, code)) continue;
    *error = "cannot make the directory " + prefix.string() + " (" +
             (reason == EEXIST ? "a file of that name is in the way" : std::strerror(reason)) + ")";
    return false;
  }
  return true;
}
