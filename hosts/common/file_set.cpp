// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/file_set.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Short, so that a name that fits the file system still fits with it; hidden, and unlike
// any name the program gives its files.
constexpr const char* TemporaryName = "/.veldran-XXXXXX";

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

void SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A new empty file of a temporary name beside path, or "" with errno set.
std::string Reserve(const std::string& path, int* fd) {
  std::string name = DirectoryOf(path) + TemporaryName;
  *fd = mkstemp(name.data());
  return *fd < 0 ? "" : name;
}

// The bytes in a synced temporary file beside path, readable as any file the user makes.
std::string WriteTemporary(const std::string& path, const std::string& bytes) {
  int fd = -1;
  const std::string name = Reserve(path, &fd);
  if (name.empty()) return "";
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  const int fault = errno;
  ok = close(fd) == 0 && ok;
  if (!ok) {
    unlink(name.c_str());
    errno = fault != 0 ? fault : errno;
    return "";
  }
  return name;
}

struct Step {
  std::string temporary;  // the new bytes, until they take the file's name
  std::string backup;     // the old file, while the set is put in place; "" if there was none
  bool placed = false;
};

void RollBack(const std::vector<SetFile>& files, std::vector<Step>* steps) {
  for (size_t i = steps->size(); i-- > 0;) {
    Step& step = (*steps)[i];
    if (step.placed) {
      if (!step.backup.empty())
        rename(step.backup.c_str(), files[i].path.c_str());
      else
        unlink(files[i].path.c_str());
    } else if (!step.backup.empty()) {
      unlink(step.backup.c_str());  // reserved, never filled
    }
    if (!step.temporary.empty()) unlink(step.temporary.c_str());
  }
}

WriteResult Fault(const std::string& path, int fault) {
  return WriteFailed("cannot write " + path + ": " + std::strerror(fault));
}

}  // namespace

WriteResult ReplaceFileSet(const std::vector<SetFile>& files) {
  for (const SetFile& file : files) {
    struct stat st;
    if (lstat(file.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fault(file.path, EISDIR);
  }
  std::vector<Step> steps(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    steps[i].temporary = WriteTemporary(files[i].path, files[i].bytes);
    if (steps[i].temporary.empty()) {
      const int fault = errno;
      RollBack(files, &steps);
      return Fault(files[i].path, fault);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    Step& step = steps[i];
    const char* path = files[i].path.c_str();
    if (access(path, F_OK) == 0) {
      int fd = -1;
      step.backup = Reserve(files[i].path, &fd);
      if (fd >= 0) close(fd);
      if (step.backup.empty() || rename(path, step.backup.c_str()) != 0) {
        const int fault = errno;
        RollBack(files, &steps);
        return Fault(files[i].path, fault);
      }
    }
    if (rename(step.temporary.c_str(), path) != 0) {
      const int fault = errno;
      if (!step.backup.empty()) rename(step.backup.c_str(), path);
      step.backup.clear();
      RollBack(files, &steps);
      return Fault(files[i].path, fault);
    }
    step.temporary.clear();
    step.placed = true;
  }
  for (const Step& step : steps) {
    if (!step.backup.empty()) unlink(step.backup.c_str());
  }
  std::vector<std::string> directories;
  for (const SetFile& file : files) {
    const std::string directory = DirectoryOf(file.path);
    if (std::find(directories.begin(), directories.end(), directory) == directories.end()) {
      directories.push_back(directory);
      SyncDirectory(directory);
    }
  }
  return WriteResult{WriteStatus::Written, files.empty() ? "" : files.front().path};
}
