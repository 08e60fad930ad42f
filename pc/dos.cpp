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
#include <csignal>
#include <cstdio>
#include <cstring>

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

struct OpenFile {
  int fd = -1;
  bool written = false;
  std::string temporary;  // the name of a temporary not yet closed
};

OpenFile Files[HandleCount];
DosFaults Armed;
PcConfig Config;
PcHost* Host = nullptr;
uint16_t LastError = 0;

// A temporary's name: the creating process's id and a count of its own in eight hex digits,
// so that no two runs pick one name and the next power-on can tell which run left one.
constexpr const char* TemporaryExtension = ".$$$";
constexpr unsigned TemporaryCountBits = 8;
unsigned TemporaryCount = 0;

const std::string& Directory() { return Config.directory; }

std::string PathOf(const std::string& stored) { return Directory() + "/" + stored; }

Result Fail(uint16_t error, const std::string& name, const char* what) {
  LastError = error;
  return Result::Failed(name + ": " + what);
}

// The DOS error of a failed system call, with its reason.
Result FailFromErrno(const std::string& name) {
  const int fault = errno;
  const uint16_t error = fault == ENOENT   ? DosFileNotFound
                         : fault == EEXIST ? DosFileExists
                                           : DosAccessDenied;
  LastError = error;
  return Result::Failed(name + ": " + std::strerror(fault));
}

// Whether the entry is an ordinary file (no link, no directory, no device).
bool OrdinaryFile(const std::string& stored) {
  struct stat info;
  return lstat(PathOf(stored).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The ordinary files of the directory whose names are valid DOS names, sorted.
std::vector<std::string> DirectoryNames() {
  std::vector<std::string> names;
  DIR* dir = opendir(Directory().c_str());
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (DosValidName(name) && OrdinaryFile(name)) names.push_back(name);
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

Expected<int> NewHandle(int fd, bool written, const std::string& temporary = {}) {
  for (int i = 0; i < HandleCount; ++i) {
    if (Files[i].fd < 0) {
      Files[i] = OpenFile{fd, written, temporary};
      return FirstHandle + i;
    }
  }
  close(fd);
  if (!temporary.empty()) unlink(PathOf(temporary).c_str());
  LastError = 4;  // too many open files
  return Result::Failed("no free handle");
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
  int fd = open(Directory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
  return Host == nullptr || Host->FilesWritten();
}

// A file created here, never through a link and never over an entry that exists.
Expected<int> CreateExclusive(const std::string& stored) {
  const int fd =
      open(PathOf(stored).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return FailFromErrno(stored);
  return fd;
}

std::string TemporaryName(unsigned long process, unsigned count) {
  char name[16];
  std::snprintf(name, sizeof name, "%08lX%s",
                ((process << TemporaryCountBits) | count) & 0xFFFFFFFFul, TemporaryExtension);
  return name;
}

#ifndef __EMSCRIPTEN__
// The process that made a temporary of this name, or 0 for a name no temporary has.
unsigned long TemporaryMaker(const std::string& name) {
  if (name.size() != 12 || name.compare(8, 4, TemporaryExtension) != 0) return 0;
  unsigned long value = 0;
  for (size_t i = 0; i < 8; ++i) {
    const char c = name[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return 0;
    value = value << 4 | static_cast<unsigned long>(digit);
  }
  return value >> TemporaryCountBits;
}

#endif

// Temporaries whose run is gone (killed in the middle of a write) are removed; those of a
// copy still running are its own. A page of the browser runs one program, which leaves none.
void RemoveLeftTemporaries() {
#ifndef __EMSCRIPTEN__
  for (const std::string& name : DirectoryNames()) {
    const unsigned long maker = TemporaryMaker(name);
    if (maker == 0) continue;
    const pid_t process = static_cast<pid_t>(maker);
    if (process != getpid() && kill(process, 0) != 0 && errno == ESRCH)
      unlink(PathOf(name).c_str());
  }
#endif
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

uint16_t DosExtendedError() { return LastError; }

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

Expected<DosTemporary> DosCreateTemporary() {
  DosCall call;
  if (TakeFault(&Armed.failCreate)) return Fail(DosAccessDenied, "temporary", "fault injected");
  const unsigned long process = static_cast<unsigned long>(getpid());
  for (unsigned tries = 0; tries < (1u << TemporaryCountBits); ++tries) {
    const std::string name = TemporaryName(process, TemporaryCount);
    TemporaryCount = (TemporaryCount + 1) % (1u << TemporaryCountBits);
    Expected<int> fd = CreateExclusive(name);
    if (fd.IsOk()) {
      Expected<int> handle = NewHandle(fd.Value(), true, name);
      if (handle.IsFailed()) return handle.Status();
      return DosTemporary{handle.Value(), name};
    }
    if (LastError != DosFileExists) return fd.Status();
  }
  return Fail(DosAccessDenied, "temporary", "every temporary name is taken");
}

Expected<int> DosOpen(const std::string& name) {
  DosCall call;
  if (TakeFault(&Armed.failOpen)) return Fail(DosAccessDenied, name, "fault injected");
  std::string stored = Resolve(name);
  if (stored.empty()) return Fail(DosFileNotFound, name, "not a DOS name");
  struct stat entry;
  if (lstat(PathOf(stored).c_str(), &entry) != 0) return FailFromErrno(stored);
  if (!S_ISREG(entry.st_mode)) return Fail(DosAccessDenied, stored, "not an ordinary file");
  // Should the entry change after the look, the open still neither follows a link nor
  // waits for a writer of a pipe, and what it opened is looked at again.
  int fd = open(PathOf(stored).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return FailFromErrno(stored);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Fail(DosAccessDenied, stored, "not an ordinary file");
  }
  return NewHandle(fd, false);
}

Expected<uint8_t> DosGetAttributes(const std::string& name) {
  DosCall call;
  std::string stored = Resolve(name);
  if (stored.empty()) return Fail(DosFileNotFound, name, "not a DOS name");
  struct stat entry;
  if (lstat(PathOf(stored).c_str(), &entry) != 0) return FailFromErrno(stored);
  if (!S_ISREG(entry.st_mode)) return Fail(DosAccessDenied, stored, "not an ordinary file");
  if (access(PathOf(stored).c_str(), R_OK) != 0) return FailFromErrno(stored);
  return uint8_t{0x20};
}

Expected<int> DosRead(int handle, void* buffer, int count) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr || count < 0) return Fail(DosInvalidHandle, "read", "no such handle");
  if (TakeFault(&Armed.failRead)) return Fail(DosAccessDenied, "read", "fault injected");
  auto* bytes = static_cast<char*>(buffer);
  int done = 0;
  while (done < count) {
    ssize_t n = read(file->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FailFromErrno("read");
    if (n == 0) break;
    done += static_cast<int>(n);
  }
  return done;
}

Expected<int> DosWrite(int handle, const void* buffer, int count) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr || count < 0) return Fail(DosInvalidHandle, "write", "no such handle");
  if (Armed.failWriteAt >= 0 && Armed.failWriteAt-- == 0)
    return Fail(DosAccessDenied, "write", "fault injected");
  const auto* bytes = static_cast<const char*>(buffer);
  int done = 0;
  while (done < count) {
    ssize_t n = write(file->fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == ENOSPC || errno == EDQUOT)) break;
    if (n < 0) return FailFromErrno("write");
    done += static_cast<int>(n);
  }
  file->written = true;
  return done;
}

Result DosClose(int handle) {
  DosCall call;
  OpenFile* file = FileOf(handle);
  if (file == nullptr) return Fail(DosInvalidHandle, "close", "no such handle");
  const bool written = file->written;
  bool ok = !written || fsync(file->fd) == 0;
  ok = close(file->fd) == 0 && ok;
  *file = OpenFile{};
  if (written) ok = SyncDirectory() && ok;
  if (TakeFault(&Armed.failClose)) return Fail(DosAccessDenied, "close", "fault injected");
  if (!ok) return Fail(DosAccessDenied, "close", "the file could not be flushed to disc");
  return Result::Ok();
}

Result DosDelete(const std::string& name) {
  DosCall call;
  std::string stored = Resolve(name);
  if (stored.empty()) return Fail(DosFileNotFound, name, "not a DOS name");
  if (!OrdinaryFile(stored)) return Fail(DosFileNotFound, stored, "no ordinary file");
  if (unlink(PathOf(stored).c_str()) != 0) return FailFromErrno(stored);
  return Result::Ok();
}

namespace {

// The stored names of a rename's ordinary source file and of its target.
Result RenameNames(const std::string& from, const std::string& to, std::string* source,
                   std::string* target) {
  if (TakeFault(&Armed.failRename)) return Fail(DosAccessDenied, from, "fault injected");
  *source = Resolve(from);
  *target = Resolve(to);
  if (source->empty() || target->empty()) return Fail(DosFileNotFound, from, "not a DOS name");
  if (!OrdinaryFile(*source)) return Fail(DosFileNotFound, *source, "no ordinary file");
  return Result::Ok();
}

Result Renamed(const std::string& target) {
  if (!SyncDirectory()) return Fail(DosAccessDenied, target, "the rename could not be kept");
  return Result::Ok();
}

}  // namespace

Result DosRename(const std::string& from, const std::string& to) {
  DosCall call;
  std::string source, target;
  if (Result names = RenameNames(from, to, &source, &target); names.IsFailed()) return names;
  if (source == target) return Result::Ok();
  struct stat info;
  if (lstat(PathOf(target).c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return Fail(DosAccessDenied, target, "not an ordinary file, left alone");
  if (rename(PathOf(source).c_str(), PathOf(target).c_str()) != 0) return FailFromErrno(target);
  return Renamed(target);
}

Result DosRenameNew(const std::string& from, const std::string& to) {
  DosCall call;
  std::string source, target;
  if (Result names = RenameNames(from, to, &source, &target); names.IsFailed()) return names;
  struct stat info;
  if (lstat(PathOf(target).c_str(), &info) == 0) return Fail(DosFileExists, target, "exists");
#ifdef __EMSCRIPTEN__
  // The browser's file system has no links, and one page runs one program at a time.
  if (rename(PathOf(source).c_str(), PathOf(target).c_str()) != 0) return FailFromErrno(target);
#else
  // link() gives the name only while it is free, whoever else is about to take it.
  if (link(PathOf(source).c_str(), PathOf(target).c_str()) != 0) return FailFromErrno(target);
  if (unlink(PathOf(source).c_str()) != 0) return FailFromErrno(source);
#endif
  return Renamed(target);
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
  for (OpenFile& file : Files) {
    if (file.fd >= 0) close(file.fd);
    if (!file.temporary.empty()) unlink(PathOf(file.temporary).c_str());
    file = OpenFile{};
  }
  Config = config;
  Host = host;
  Armed = DosFaults{};
  LastError = 0;
  RemoveLeftTemporaries();
}
