// SPDX-License-Identifier: GPL-2.0-or-later
// The MS-DOS services (INT 21h) the program uses. Files live in the configured directory;
// names are DOS names, matched without regard to case (HELICAL_.005 and helical_.005 are
// one file). Text files are bytes: the caller writes its own CR LF.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/host_interface.h"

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
// case is the same file, also when it is created, replaced or renamed onto.
// Handles: -1 on failure.
int DosCreate(const std::string& name);  // 3Ch: creates or truncates
int DosOpen(const std::string& name);    // 3Dh, read only
// 3Fh/40h: bytes moved (a write moves fewer than count when the disc is full), or -1 on
// an error.
int DosRead(int handle, void* buffer, int count);
int DosWrite(int handle, const void* buffer, int count);
bool DosClose(int handle);                // 3Eh (for a written file: flushed to disc)
bool DosDelete(const std::string& name);  // 41h
bool DosRename(const std::string& from, const std::string& to);  // 56h, replaces `to`
// The executable's own bytes, for the start-up integrity check.
bool DosReadProgramImage(std::vector<uint8_t>* bytes);

// Fault injection for tests: the next operations of a kind fail.
struct DosFaults {
  bool failCreate = false;
  bool failOpen = false;
  int failWriteAt = -1;  // the Nth write call after arming (0 = the first) fails
  bool failClose = false;
  bool failRead = false;
  bool failRename = false;
};
// Each armed fault fires once, at the next call of its kind.
void DosInjectFaults(const DosFaults& faults);

// Power-on: all files closed, no fault armed; the directory, version and free space of
// config, the date and time of host.
void DosReset(const PcConfig& config, PcHost* host);
