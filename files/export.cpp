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

// The help document and the configuration file are written beside the old one under this
// name and renamed over it only when whole, so a failed save leaves the old file as it was.
const char* const ReplacementName = "VELDRAN_.$$$";

// A new design-data file: written under its own number, removed again if not whole.
bool SaveNumberedFile(FileKind kind, const std::string& header) {
  if (!CreateDataFile(FileName)) return false;
  WriteDataLine(header);
  WriteDataLine("");
  WriteDesignData(kind);
  if (CloseDataFile()) return true;
  DosDelete(FileName);
  return false;
}

bool ReplaceWholeFile(void (*writeContent)(LineWriter)) {
  if (!CreateDataFile(ReplacementName)) return false;
  if (writeContent != nullptr) {
    writeContent(WriteDataLine);
  } else {
    WriteConfigLines();
  }
  if (CloseDataFile() && DosRename(ReplacementName, FileName)) return true;
  DosDelete(ReplacementName);
  return false;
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
  bool saved;
  if (kind != FileKind::HelpDocument && kind != FileKind::Config) {
    if (!NumberDataFile()) {
      FileStatus = DiscFull;  // every number is taken
      return;
    }
    saved = SaveNumberedFile(kind, DataFileHeader(dayOfWeek, day, month, year));
  } else {
    saved = ReplaceWholeFile(writeContent);
  }
  if (saved) FileStatus = FileSaved;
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
