// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/datafile.h"

#include "files/export.h"
#include "pc/dos.h"

namespace {
int DataFileHandle = -1;
bool DataFileFailed = false;
}  // namespace

bool CreateDataFile(const std::string& name) {
  DataFileHandle = DosCreate(name);
  DataFileFailed = false;
  return DataFileHandle >= 0;
}

void WriteDataLine(const std::string& line) {
  // After the first failure nothing more is written: the file is already known to be short.
  if (DataFileHandle < 0 || DataFileFailed) return;
  const std::string bytes = line + "\r\n";
  const int count = static_cast<int>(bytes.size());
  if (DosWrite(DataFileHandle, bytes.data(), count) != count) DataFileFailed = true;
}

bool CloseDataFile() {
  if (DataFileHandle < 0) return false;
  const bool closed = DosClose(DataFileHandle);
  DataFileHandle = -1;
  return closed && !DataFileFailed;
}

void ResetDataFile() {
  DataFileHandle = -1;
  DataFileFailed = false;
}
