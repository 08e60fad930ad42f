// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/export.h"

#include "files/configlines.h"
#include "files/datafile.h"
#include "files/designdata.h"
#include "files/numbering.h"
#include "help/helpdoc.h"
#include "pc/dos.h"

const char* const DataFileNames[10] = {"",
                                       "DISHHORN.???", "PYRAMIDL.???", "CONICAL_.???", "HELICAL_.???",
                                       "DISCONE_.???", "CREFLECT.???", "NOISEFIG.???", "VELDRAN.DOC",
                                       "VELDRAN_.CFG"};
const uint8_t MinFreeClusters[10] = {0, 3, 1, 1, 1, 1, 1, 1, 51, 1};
const char* const FileStatusText[5] = {" saved  ", " loaded ", " missing", "Disc error", "Disc full!"};
const char* const DayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

std::string FileName;
uint8_t FileStatus = 0;
bool FileStatusPending = false;

namespace {

// The help document and the configuration file are written beside the old one under this
// name and renamed over it only when whole, so a failed save leaves the old file as it was.
const char* const ReplacementName = "VELDRAN_.$$$";

void WriteHelpDocument() {
  for (int i = 0; i < 328; ++i) WriteDataLine(HelpLines[i]);
}

// A new design-data file: written under its own number, removed again if not whole.
bool SaveNumberedFile(uint8_t fileKind, const std::string& header) {
  if (!CreateDataFile(FileName)) return false;
  WriteDataLine(header);
  WriteDataLine("");
  WriteDesignData(fileKind);
  if (CloseDataFile()) return true;
  DosDelete(FileName);
  return false;
}

bool ReplaceWholeFile(uint8_t fileKind) {
  if (!CreateDataFile(ReplacementName)) return false;
  if (fileKind == 8) {
    WriteHelpDocument();
  } else {
    WriteConfigLines();
  }
  if (CloseDataFile() && DosRename(ReplacementName, FileName)) return true;
  DosDelete(ReplacementName);
  return false;
}

}  // namespace

void SaveDataFile(uint8_t fileKind) {
  const long long freeClusters = DosFreeClusters();
  uint16_t year = 0;
  uint8_t month = 0, day = 0, dayOfWeek = 0;
  DosGetDate(&year, &month, &day, &dayOfWeek);
  FileName = DataFileNames[fileKind];
  FileStatusPending = true;
  FileStatus = 3;
  if (MinFreeClusters[fileKind] >= freeClusters) {
    FileStatus = 4;
    return;
  }
  bool saved;
  if (fileKind <= 7) {
    if (!NumberDataFile()) {
      FileStatus = 4;  // every number is taken
      return;
    }
    saved = SaveNumberedFile(fileKind, DataFileHeader(dayOfWeek, day, month, year));
  } else {
    saved = ReplaceWholeFile(fileKind);
  }
  if (saved) FileStatus = 0;
}

void ResetExport() {
  FileName.clear();
  FileStatus = 0;
  FileStatusPending = false;
  ResetDataFile();
}
