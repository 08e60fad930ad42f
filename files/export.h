// SPDX-License-Identifier: GPL-2.0-or-later
// The one file writer: design-data files, the help document and the configuration file,
// with their numbering and the status of the last file operation.
#pragma once
#include <cstdint>
#include <string>

extern const char* const DataFileNames[10];
extern const uint8_t MinFreeClusters[10];
extern std::string FileName;
extern uint8_t FileStatus;
extern bool FileStatusPending;
extern const char* const FileStatusText[5];
extern const char* const DayNames[7];

void SaveDataFile(uint8_t fileKind);
// One line (CR LF added) to the open design-data file.
void WriteDataLine(const std::string& line);

void ResetExport();
