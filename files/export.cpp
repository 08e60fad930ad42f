// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/export.h"

#include "files/configlines.h"
#include "files/datafile.h"
#include "files/designdata.h"
#include "files/numbering.h"
#include "pc/dos.h"

// clang-format off
const char* const DataFileNames[10] = {"",
                                       "DISHHORN.???", "PYRAMIDL.???", "CONICAL_.???", "HELICAL_.???",
                                       "DISCONE_.???", "CREFLECT.???", "NOISEFIG.???", "VELDRAN.DOC",
                                       "VELDRAN_.CFG"};
// clang-format on
const uint8_t MinFreeClusters[10] = {0, 3, 1, 1, 1, 1, 1, 1, 51, 1};
const char* const FileStatusText[5] = {" saved  ", " loaded ", " missing", "Disc error",
                                       "Disc full!"};
const char* const DayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

std::string FileName;
uint8_t FileStatus = FileSaved;
bool FileStatusPending = false;

namespace {

// A new design-data file: written whole under a temporary, which then takes the first number
// without an entry. Another copy of the program saving into the same directory may take a
// number between the search and the rename; the next one is tried then. A run killed in the
// middle leaves a temporary, never a part-written file under a number.
uint8_t SaveNumberedFile(FileKind kind, const std::string& header) {
  std::string temporary;
  if (CreateTemporaryDataFile(&temporary).IsFailed()) return DiscError;
  WriteDataLine(header);
  WriteDataLine("");
  WriteDesignData(kind);
  uint8_t status = DiscError;
  if (CloseDataFile().IsOk()) {
    for (;;) {
      if (DosRenameNew(temporary, FileName).IsOk()) return FileSaved;
      if (DosExtendedError() != DosFileExists) break;
      if (!NextDataFileNumber()) {
        status = DiscFull;  // every number is taken
        break;
      }
    }
  }
  // Should even the removal fail, the next power-on removes the temporary.
  (void)DosDelete(temporary);
  return status;
}

// An old file that cannot be read, or an entry that is no ordinary file (a link, a
// directory), is not replaced: the user's values in it would be gone.
bool MayReplace(const std::string& name) {
  return DosGetAttributes(name).IsOk() || DosExtendedError() == DosFileNotFound;
}

// The help document and the configuration file are written beside the old one under a
// temporary name of their own and renamed over it only when whole, so a failed save leaves
// the old file as it was, and two copies saving at once never write into one file.
uint8_t ReplaceWholeFile(void (*writeContent)(LineWriter)) {
  if (!MayReplace(FileName)) return DiscError;
  std::string temporary;
  if (CreateTemporaryDataFile(&temporary).IsFailed()) return DiscError;
  if (writeContent != nullptr) {
    writeContent(WriteDataLine);
  } else {
    WriteConfigLines();
  }
  if (CloseDataFile().IsOk() && DosRename(temporary, FileName).IsOk()) return FileSaved;
  // Should even the removal fail, the next power-on removes the temporary.
  (void)DosDelete(temporary);
  return DiscError;
}

void SaveFile(FileKind kind, void (*writeContent)(LineWriter)) {
  const int k = static_cast<int>(kind);
  const long long freeClusters = DosFreeClusters();
  uint16_t year = 0;
  uint8_t month = 0, day = 0, dayOfWeek = 0;
  DosGetDate(&year, &month, &day, &dayOfWeek);
  FileName = DataFileNames[k];
  FileStatusPending = true;
  FileStatus = DiscError;
  if (MinFreeClusters[k] >= freeClusters) {
    FileStatus = DiscFull;
    return;
  }
  if (kind != FileKind::HelpDocument && kind != FileKind::Config) {
    if (!NumberDataFile()) {
      FileStatus = DiscFull;  // every number is taken
      return;
    }
    FileStatus = SaveNumberedFile(kind, DataFileHeader(dayOfWeek, day, month, year));
  } else {
    FileStatus = ReplaceWholeFile(writeContent);
  }
}

}  // namespace

void SaveDataFile(FileKind kind) { SaveFile(kind, nullptr); }

void SaveHelpDocument(void (*writeDocument)(LineWriter)) {
  SaveFile(FileKind::HelpDocument, writeDocument);
}

void ResetExport() {
  FileName.clear();
  FileStatus = FileSaved;
  FileStatusPending = false;
  FileStatusShown = false;
  ResetDataFile();
}
