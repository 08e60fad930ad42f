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
      length = DosRead(handle, buffer, sizeof buffer);
      position = 0;
      if (length < 0) failed = true;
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
  const int handle = DosOpen(FileName);
  if (handle < 0) return;
  ConfigState loaded;
  TakeConfigState(&loaded);
  ConfigReader reader(handle);
  for (int line = 1; line <= LastParam && !reader.failed; ++line) {
    ReadConfigLine(line, reader.NextLine(), &loaded);
  }
  DosClose(handle);
  if (reader.failed) {
    FileStatus = DiscError;
    return;
  }
  MendDishShape(&loaded);
  SharpenHelixTurns(&loaded);
  ApplyConfigState(loaded);
  FileStatus = FileLoaded;
}
