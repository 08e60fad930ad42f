// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/export.h"

#include "files/configlines.h"
#include "files/datafile.h"
#include "files/designdata.h"
#include "files/numbering.h"
#include "pc/dos.h"

FileKindFacts FactsOf(FileKind kind) {
  switch (kind) {
    case FileKind::None: return {"", 0};
    case FileKind::DishHorn: return {"DISHHORN.???", 3};
    case FileKind::PyramidalHorn: return {"PYRAMIDL.???", 1};
    case FileKind::ConicalHorn: return {"CONICAL_.???", 1};
    case FileKind::Helical: return {"HELICAL_.???", 1};
    case FileKind::Discone: return {"DISCONE_.???", 1};
    case FileKind::CornerReflector: return {"CREFLECT.???", 1};
    case FileKind::NoiseFigure: return {"NOISEFIG.???", 1};
    case FileKind::HelpDocument: return {"VELDRAN.DOC", 51};
    case FileKind::Config: return {"VELDRAN_.CFG", 1};
  }
  return {"", 0};  // only for a value outside the enumeration, which no caller makes
}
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
  const long long freeClusters = DosFreeClusters();
  uint16_t year = 0;
  uint8_t month = 0, day = 0, dayOfWeek = 0;
  DosGetDate(&year, &month, &day, &dayOfWeek);
  const FileKindFacts facts = FactsOf(kind);
  FileName = facts.name;
  FileStatusPending = true;
  FileStatus = DiscError;
  if (facts.minFreeClusters >= freeClusters) {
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
