// SPDX-License-Identifier: GPL-2.0-or-later
// Number formatting: every number shown or written goes through FormatValue.
#pragma once
#include <cstdint>
#include <string>

extern std::string NumberText;
extern std::string FieldText[28];
extern int16_t FormatRow;
extern const char* const UnitSuffix[11];

std::string FormatValue(float value, uint8_t mode);

void ResetFormat();
