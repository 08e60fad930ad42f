// SPDX-License-Identifier: GPL-2.0-or-later
// The content of the design-data files: header, inputs and results.
#pragma once
#include <cstdint>
#include <string>

#include "calc/filekinds.h"

// "Design data from VELDRAN.EXE  " with the day and date of the DOS clock.
std::string DataFileHeader(uint8_t dayOfWeek, uint8_t day, uint8_t month, uint16_t year);
// Everything after the header, to the open DataFile.
void WriteDesignData(FileKind kind);
