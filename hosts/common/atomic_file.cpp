// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The new name is on disc once the directory is; a directory that cannot be opened is left
// to the system, the file itself being complete either way.
void SyncDirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : path.substr(0, slash);
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, const std::string& bytes, Publish how) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  const int fd = mkstemp(temporary.data());
  if (fd < 0)
    return WriteFailed("cannot create a file beside " + path + ": " + std::strerror(errno));
  // mkstemp makes the file readable by its owner only; a written file is as any other.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  int fault = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    fault = errno;
  }
  if (ok) {
    // link() gives the name only if it is free; rename() replaces.
    ok = how == Publish::Replace ? rename(temporary.data(), path.c_str()) == 0
                                 : link(temporary.data(), path.c_str()) == 0;
    fault = errno;
  }
  if (!ok || how == Publish::OnlyIfFree) unlink(temporary.data());
  if (!ok) {
    WriteResult result = WriteFailed("cannot write " + path + ": " + std::strerror(fault));
    if (how == Publish::OnlyIfFree && fault == EEXIST) result.status = WriteStatus::NameTaken;
    return result;
  }
  SyncDirectoryOf(path);
  return WriteResult{WriteStatus::Written, path};
}
