// SPDX-License-Identifier: GPL-2.0-or-later
// DOS services over the configured directory of the host's file system.
#include "pc/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

#include "pc/dos_names.h"
#include "pc/fault.h"

namespace {

// Serves the program's file, clock and free-space calls from one host directory. A small table
// maps DOS handles to host descriptors: creating or opening fills a slot, reading and writing look
// it up, and closing flushes and empties it. File names the program passes to create, open, delete
// or rename go through Resolve first, so spellings that differ only in case reach one file.
// DosReset sets the shared configuration, host and table, and has to run before the other calls
// have a directory to work in.
constexpr int FirstHandle = 5;  // 0..4 are DOS's own standard devices
constexpr int HandleCount = 15;

// A slot is free when fd is negative; written tells DosClose that there is something to flush.
struct OpenFile {
  int fd = -1;
  bool written = false;
};

OpenFile Files[HandleCount];
DosFaults Armed;
PcConfig Config;
PcHost* Host = nullptr;

const std::string& Directory() { return Config.directory; }

std::string PathOf(const std::string& stored) { return Directory() + "/" + stored; }

// The ordinary files of the directory whose names are valid DOS names, sorted.
std::vector<std::string> DirectoryNames() {
  std::vector<std::string> names;
  DIR* dir = opendir(Directory().c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (!DosValidName(name)) continue;
    struct stat info;
    // stat follows symbolic links, so a link to an ordinary file is listed, while an entry that
    // vanished since readdir is skipped.
    if (stat(PathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The name on disc that a DOS name means: an existing entry of the same name in any
// case (the exact spelling first), else the name as given. Empty for an invalid name.
std::string Resolve(const std::string& name) {
  if (!DosValidName(name)) return "";
  std::string found;
  DIR* dir = opendir(Directory().c_str());
  // With the directory unreadable the name passes through unchanged, and the caller's own open or
  // stat reports the failure.
  if (dir == nullptr) return name;
  while (dirent* entry = readdir(dir)) {
    std::string stored = entry->d_name;
    if (stored == name) {
      found = stored;
      break;
    }
    // The first match in another case is only remembered, because the exact spelling may still
    // follow: for a.txt, a stored A.TXT gives way to a later a.txt.
    if (found.empty() && DosSameName(stored, name)) found = stored;
  }
  closedir(dir);
  return found.empty() ? name : found;
}

// Takes over fd: it goes into the lowest free slot, or is closed when all are taken, so the caller
// never has to close it. Handles run from 5 to 19.
int NewHandle(int fd, bool written) {
  for (int i = 0; i < HandleCount; ++i) {
    if (Files[i].fd < 0) {
      Files[i] = OpenFile{fd, written};
      return FirstHandle + i;
    }
  }
  close(fd);
  return -1;
}

OpenFile* FileOf(int handle) {
  // Handle 5 is slot 0 and handle 19 slot 14; the standard devices 0..4 come out negative and are
  // refused.
  int i = handle - FirstHandle;
  if (i < 0 || i >= HandleCount || Files[i].fd < 0) return nullptr;
  return &Files[i];
}

bool TakeFault(bool* flag) {
  bool fire = *flag;
  *flag = false;
  return fire;
}

// The directory's entries flushed; false when the host could not make them lasting.
bool SyncDirectory() {
  // Flushing a file need not make its directory entry lasting, so a new or changed name needs the
  // directory flushed as well.
  int fd = open(Directory().c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return Host == nullptr || Host->FilesWritten();
}

// Without a host the clock stands at midnight of 1 January 1980, DOS's first day.
PcDateTime Now() {
  if (Host == nullptr) return PcDateTime{1980, 1, 1, 2, 0, 0, 0, 0};
  return Host->Now();
}

// Every DOS call runs with the traps masked and acts on a pending Ctrl+Break first.
struct DosCall {
  // The member off is built before this body runs, so the traps are already masked here; if the
  // call ends the run by throwing, off is still destroyed and unmasks them.
  DosCall() { PcActOnFaultOrBreak(); }
  PcTrapsOff off;
};

}  // namespace

void DosGetVersion(uint8_t* major, uint8_t* minor) {
  DosCall call;
  *major = static_cast<uint8_t>(Config.dosMajor);
  *minor = static_cast<uint8_t>(Config.dosMinor);
}

void DosGetTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* hundredths) {
  DosCall call;
  PcDateTime now = Now();
  *hour = static_cast<uint8_t>(now.hour);
  *minute = static_cast<uint8_t>(now.minute);
  *second = static_cast<uint8_t>(now.second);
  *hundredths = static_cast<uint8_t>(now.hundredths);
}

void DosGetDate(uint16_t* year, uint8_t* month, uint8_t* day, uint8_t* dayOfWeek) {
  DosCall call;
  PcDateTime now = Now();
  *year = static_cast<uint16_t>(now.year);
  *month = static_cast<uint8_t>(now.month);
  *day = static_cast<uint8_t>(now.day);
  *dayOfWeek = static_cast<uint8_t>(now.dayOfWeek);
}

long long DosFreeClusters() {
  DosCall call;
  long long freeKiB = Config.freeKiB;
  // A negative setting means that the host's file system is asked; zero or more is reported as it
  // stands.
  if (freeKiB < 0) {
    struct statvfs fs;
    if (statvfs(Directory().c_str(), &fs) != 0) return 0;
    freeKiB = static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize) / 1024;
  }
  // Units of 4 KiB, rounded down: 1003 KiB gives 250.
  return freeKiB / 4;
}

void DosSetFreeKiB(long long freeKiB) { Config.freeKiB = freeKiB; }

bool DosFindFirst(const std::string& pattern, DosFindData* data) {
  DosCall call;
  data->pending.clear();
  if (DosValidPattern(pattern)) {
    for (const std::string& name : DirectoryNames()) {
      if (DosNameMatches(pattern, name)) data->pending.push_back(name);
    }
  }
  // Reversed so that DosFindNext can take names cheaply from the back and still deliver them in
  // sorted order. The list is fixed here: files created later do not join the search.
  std::reverse(data->pending.begin(), data->pending.end());
  return DosFindNext(data);
}

bool DosFindNext(DosFindData* data) {
  DosCall call;
  if (data->pending.empty()) return false;
  data->name = data->pending.back();
  data->attribute = 0x20;
  data->pending.pop_back();
  return true;
}

int DosCreate(const std::string& name) {
  DosCall call;
  // Tested before the open, whose O_TRUNC would empty an existing file; an injected failure leaves
  // its contents alone.
  if (TakeFault(&Armed.failCreate)) return -1;
  std::string stored = Resolve(name);
  if (stored.empty()) return -1;
  int fd = open(PathOf(stored).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  // Marked written from the start, so even a file that stays empty is flushed when closed.
  return NewHandle(fd, true);
}

int DosOpen(const std::string& name) {
  DosCall call;
  if (TakeFault(&Armed.failOpen)) return -1;
  std::string stored = Resolve(name);
  if (stored.empty()) return -1;
  int fd = open(PathOf(stored).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  // A read-only open also succeeds on a directory, so the type is checked on the descriptor
  // itself.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return NewHandle(fd, false);
}

int DosRead(int handle, void* buffer, int count) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr || count < 0) return -1;
  if (TakeFault(&Armed.failRead)) return -1;
  auto* bytes = static_cast<char*>(buffer);
  int done = 0;
  // One read may deliver less than asked; only the end of the file makes the result short.
  while (done < count) {
    ssize_t n = read(file->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

int DosWrite(int handle, const void* buffer, int count) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr || count < 0) return -1;
  // Counts down once per call with a valid handle and count. Armed with 2, it goes to 1, then 0,
  // and the third call fails and leaves -1, which is disarmed.
  if (Armed.failWriteAt >= 0 && Armed.failWriteAt-- == 0) return -1;
  const auto* bytes = static_cast<const char*>(buffer);
  int done = 0;
  while (done < count) {
    ssize_t n = write(file->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // A full disc or quota is no error to the caller: the bytes that did fit are returned.
    if (n < 0 && (errno == ENOSPC || errno == EDQUOT)) break;
    if (n < 0) return -1;
    done += static_cast<int>(n);
  }
  file->written = true;
  return done;
}

bool DosClose(int handle) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return false;
  bool written = file->written;
  bool ok = !written || fsync(file->fd) == 0;
  // close stands first in the condition so that it runs even after a failed fsync; the same order
  // below keeps the directory flush from being skipped.
  ok = close(file->fd) == 0 && ok;
  *file = OpenFile{};
  if (written) ok = SyncDirectory() && ok;
  // Comes last, so an injected failure is reported although the file is closed and its slot free.
  if (TakeFault(&Armed.failClose)) return false;
  return ok;
}

bool DosDelete(const std::string& name) {
  DosCall call;
  std::string stored = Resolve(name);
  if (stored.empty()) return false;
  struct stat info;
  if (stat(PathOf(stored).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return unlink(PathOf(stored).c_str()) == 0;
}

bool DosRename(const std::string& from, const std::string& to) {
  DosCall call;
  if (TakeFault(&Armed.failRename)) return false;
  std::string source = Resolve(from), target = Resolve(to);
  if (source.empty() || target.empty()) return false;
  struct stat info;
  if (stat(PathOf(source).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // Reached also when the names differ only in case and the new spelling has no entry of its own:
  // Resolve maps both to the stored name, which keeps its spelling.
  if (source == target) return true;
  if (rename(PathOf(source).c_str(), PathOf(target).c_str()) != 0) return false;
  return SyncDirectory();
}

bool DosReadProgramImage(std::vector<uint8_t>* bytes) {
  DosCall call;
  bytes->clear();
  // The configured path is used as it is, without Resolve or the directory.
  int fd = open(Config.programImage.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Room for the whole file at once: growing step by step would copy it several times.
  struct stat info;
  if (fstat(fd, &info) == 0 && info.st_size > 0) bytes->reserve(static_cast<size_t>(info.st_size));
  uint8_t chunk[65536];
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return false;
    }
    if (n == 0) break;
    bytes->insert(bytes->end(), chunk, chunk + n);
  }
  close(fd);
  return true;
}

void DosInjectFaults(const DosFaults& faults) { Armed = faults; }

void DosReset(const PcConfig& config, PcHost* host) {
  Config = config;
  Host = host;
  // Descriptors from an earlier session are closed before their slots are cleared, or they would
  // leak.
  for (OpenFile& file : Files) {
    if (file.fd >= 0) close(file.fd);
    file = OpenFile{};
  }
  Armed = DosFaults{};
}
