// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/config.h"

#include "files/configlines.h"
#include "files/export.h"
#include "pc/dos.h"

namespace {

const char* const ConfigFileName = "VELDRAN_.CFG";

// Reads the open file line by line. A line ends at CR LF, LF or CR (files edited elsewhere);
// Ctrl+Z ends the text as in any DOS text file.
struct ConfigReader {
  explicit ConfigReader(int fileHandle) : handle(fileHandle) {}
  int handle;
  char buffer[512];
  int length = 0, position = 0;
  bool atEnd = false, failed = false;

  int NextByte() {
    if (atEnd) return -1;
    if (position == length) {
      const Expected<int> read = DosRead(handle, buffer, sizeof buffer);
      length = read.IsOk() ? read.Value() : -1;
      position = 0;
      if (read.IsFailed()) failed = true;
      if (length <= 0) {
        atEnd = true;
        return -1;
      }
    }
    const int byte = static_cast<unsigned char>(buffer[position++]);
    if (byte == 0x1A) {
      atEnd = true;
      return -1;
    }
    return byte;
  }

  // At most the first six characters of the next line; empty at the end of the file.
  std::string NextLine() {
    std::string text;
    for (int byte = NextByte(); byte >= 0; byte = NextByte()) {
      if (byte == '\n') break;
      if (byte == '\r') {
        if (PeekByte() == '\n') NextByte();
        break;
      }
      if (text.size() < 6) text += static_cast<char>(byte);
    }
    return text;
  }

  int PeekByte() {
    const int byte = NextByte();
    if (byte >= 0) --position;
    return byte;
  }
};

}  // namespace

void LoadConfig() {
  FileName = ConfigFileName;
  FileStatus = FileMissing;
  FileStatusPending = true;
  const Expected<int> handle = DosOpen(FileName);
  if (handle.IsFailed()) {
    // Only a file that is not there is missing; one there that cannot be read (no
    // permission, a directory, a link) is a fault the user must hear of.
    if (DosExtendedError() != DosFileNotFound) FileStatus = DiscError;
    return;
  }
  ConfigState loaded;
  TakeConfigState(&loaded);
  ConfigReader reader(handle.Value());
  int accepted = 0;
  for (int line = 1; line <= LastParam && !reader.failed; ++line) {
    accepted += ReadConfigLine(line, reader.NextLine(), &loaded) ? 1 : 0;
  }
  // Every byte needed was read; a close of a file only read loses nothing.
  (void)DosClose(handle.Value());
  // A file of which no line could be taken (empty, or no configuration at all) loads
  // nothing, and says so rather than "loaded".
  if (reader.failed || accepted == 0) {
    FileStatus = DiscError;
    return;
  }
  MendDishShape(&loaded);
  SharpenHelixTurns(&loaded);
  ApplyConfigState(loaded);
  FileStatus = FileLoaded;
}
