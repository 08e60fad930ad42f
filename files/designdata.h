// SPDX-License-Identifier: GPL-2.0-or-later
// The content of the design-data files (kinds 1 to 7): header, inputs and results.
#pragma once
#include <cstdint>
#include <string>

// Where each page's result block lies on the screen (pages 4..9; row 28 = no block).
extern const uint8_t ExportResultColumn[10];
extern const uint8_t ExportResultFirstRow[10];

// "Design data from VELDRAN.EXE  " with the day and date of the DOS clock.
std::string DataFileHeader(uint8_t dayOfWeek, uint8_t day, uint8_t month, uint16_t year);
// Everything after the header, to the open DataFile.
void WriteDesignData(uint8_t fileKind);
