// SPDX-License-Identifier: GPL-2.0-or-later
// The MS-DOS services (INT 21h) the program uses. Files live in the configured directory;
// names are DOS names, matched without regard to case (HELICAL_.005 and helical_.005 are
// one file). Text files are bytes: the caller writes its own CR LF.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/host_interface.h"
#include "pc/result.h"

void DosGetVersion(uint8_t* major, uint8_t* minor);                                     // 30h
void DosGetTime(uint8_t* hour, uint8_t* minute, uint8_t* second, uint8_t* hundredths);  // 2Ch
void DosGetDate(uint16_t* year, uint8_t* month, uint8_t* day, uint8_t* dayOfWeek);      // 2Ah
// 36h, drive 0: available allocation units of the current drive (units of 4 KiB here).
long long DosFreeClusters();
// The free space reported from now on, as PcConfig::freeKiB (a host whose storage changes
// under the program, such as the web page's, tells it after each change).
void DosSetFreeKiB(long long freeKiB);

struct DosFindData {
  std::string name;   // as found, up to 12 characters
  uint8_t attribute;  // 20h ordinary file
  // search state
  std::vector<std::string> pending;
};
// 4Eh/4Fh: ordinary files matching a DOS wildcard pattern (? and *) in the directory.
bool DosFindFirst(const std::string& pattern, DosFindData* data);
bool DosFindNext(DosFindData* data);

// Names are DOS names of the configured directory only: a name that is not a valid 8.3
// name (a path, "..", a wildcard) is refused. An existing file whose name differs only in
// case is the same file, also when it is created, replaced or renamed onto. A symbolic link
// is no file to the DOS: it is never followed, opened, replaced or removed, and counts as an
// entry that exists.
//
// Each call that fails leaves its reason as the extended error (59h).
constexpr uint16_t DosFileNotFound = 2;
constexpr uint16_t DosAccessDenied = 5;
constexpr uint16_t DosInvalidHandle = 6;
constexpr uint16_t DosFileExists = 0x50;
uint16_t DosExtendedError();

// 5Ah: a new file of a name no entry has (created exclusively, so nothing is ever truncated
// or written through a link), kept for this run alone (a file that is to take
// another name once whole). Temporaries a run left (the run was killed) are removed at the
// next power-on, once the process that made them is gone.
struct DosTemporary {
  int handle;
  std::string name;
};
Expected<DosTemporary> DosCreateTemporary();
// 3Dh, read only: an ordinary file alone (no device, pipe or directory, so the open never
// blocks).
Expected<int> DosOpen(const std::string& name);
// 4300h: the attributes of an ordinary file that can be read (20h, archive); DosFileNotFound
// when there is no entry, DosAccessDenied for an entry that is no such file.
Expected<uint8_t> DosGetAttributes(const std::string& name);
// 3Fh/40h: bytes moved (a write moves fewer than count when the disc is full).
Expected<int> DosRead(int handle, void* buffer, int count);
Expected<int> DosWrite(int handle, const void* buffer, int count);
Result DosClose(int handle);                // 3Eh (for a written file: flushed to disc)
Result DosDelete(const std::string& name);  // 41h
// 56h: replaces `to` when it is an ordinary file; any other entry there (a link, a
// directory) is left alone and the rename fails.
Result DosRename(const std::string& from, const std::string& to);
// 56h as DOS does it: fails with DosFileExists when an entry named `to` is there, so a file
// written whole under a temporary takes a name that no other copy has taken meanwhile.
Result DosRenameNew(const std::string& from, const std::string& to);
// The executable's own bytes, for the start-up integrity check.
bool DosReadProgramImage(std::vector<uint8_t>* bytes);

// Fault injection for tests: the next operations of a kind fail.
struct DosFaults {
  bool failCreate = false;  // 5Ah and 5Bh
  bool failOpen = false;
  int failWriteAt = -1;  // the Nth write call after arming (0 = the first) fails
  bool failClose = false;
  bool failRead = false;
  bool failRename = false;
};
// Each armed fault fires once, at the next call of its kind.
void DosInjectFaults(const DosFaults& faults);

// Power-on: all files closed (a temporary still open is removed: its run was stopped in
// the middle of a write), no fault armed; the directory, version and free space of
// config, the date and time of host.
void DosReset(const PcConfig& config, PcHost* host);
