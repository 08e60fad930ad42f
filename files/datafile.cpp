// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/datafile.h"

#include "files/export.h"
#include "pc/dos.h"

namespace {
// Holds the one open text file and lets a save write all its lines without checking each. Creating
// the temporary sets the handle and clears the remembered result; the first failed or short write
// is kept there, later lines are then skipped, and closing reports it.
int DataFileHandle = -1;
Result DataFileWrites = Result::Ok();

Result Opened(const Expected<int>& handle) {
  DataFileHandle = handle.IsOk() ? handle.Value() : -1;
  DataFileWrites = Result::Ok();
  return handle.Status();
}
}  // namespace

Result CreateTemporaryDataFile(std::string* name) {
  Expected<DosTemporary> temporary = DosCreateTemporary();
  if (temporary.IsFailed()) return Opened(temporary.Status());
  *name = temporary->name;
  return Opened(temporary->handle);
}

void WriteDataLine(const std::string& line) {
  // After the first failure nothing more is written: the file is already known to be short.
  if (DataFileHandle < 0 || DataFileWrites.IsFailed()) return;
  const std::string bytes = line + "\r\n";
  const int count = static_cast<int>(bytes.size());
  const Expected<int> written = DosWrite(DataFileHandle, bytes.data(), count);
  if (written.IsFailed()) {
    DataFileWrites = written.Status();
  } else if (written.Value() != count) {
    // DOS reports a full disc as a successful write of fewer bytes, so the count must be compared.
    DataFileWrites = Result::Failed("the disc is full");
  }
}

Result CloseDataFile() {
  if (DataFileHandle < 0) return Result::Failed("no file is open");
  Result closed = DosClose(DataFileHandle);
  DataFileHandle = -1;
  // The handle is given up even after a failed write, whose error outranks that of the close.
  if (DataFileWrites.IsFailed()) return DataFileWrites;
  return closed;
}

void ResetDataFile() {
  DataFileHandle = -1;
  DataFileWrites = Result::Ok();
}
