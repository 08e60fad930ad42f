// SPDX-License-Identifier: GPL-2.0-or-later
// The one file writer: design-data files, the help document and the configuration file,
// with their numbering and the status of the last file operation.
#pragma once
#include <cstdint>
#include <string>

#include "calc/filekinds.h"

// A kind of file's name (a design-data file takes the first free number for "???") and how
// many clusters must be free beyond that for a save to start.
struct FileKindFacts {
  const char* name;
  uint8_t minFreeClusters;
};
FileKindFacts FactsOf(FileKind kind);
extern std::string FileName;
extern uint8_t FileStatus;  // a FileStatusCode
extern bool FileStatusPending;
extern const char* const FileStatusText[5];
extern const char* const DayNames[7];

// Saves a design-data file or the configuration file and leaves its name and status for the
// screen to show. A design-data file takes the next free number; the configuration file and
// the help document replace the old one only when whole.
void SaveDataFile(FileKind kind);
// The help document, whose lines writeDocument hands to the writer it is given.
void SaveHelpDocument(void (*writeDocument)(LineWriter));
// One line (CR LF added) to the open design-data file.
void WriteDataLine(const std::string& line);

// The one-shot status message: shown at the first key wait after a save or load (at row,
// or beside the limits on a page's prompt row) and erased after the next key.
extern bool FileStatusShown;
void ShowFileStatus(uint8_t row);

void ResetExport();
