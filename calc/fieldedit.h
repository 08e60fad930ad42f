// SPDX-License-Identifier: GPL-2.0-or-later
// The numeric field editor: the screen itself is the edit buffer.
#pragma once
#include <cstdint>
#include <string>

#include "calc/maths.h"
#include "screen/keywait.h"  // InsertMode

extern bool FieldEdited;
extern bool BeepOn;
extern int16_t CursorColumn;
extern float LimitLow, LimitHigh;
extern int16_t LimitsShownRow;
extern int16_t ValCode;

void ShowFieldLimits();
void TypeFieldCharacter(uint8_t ch);
void FieldBackspace();
void FieldDelete();
void FieldInsert();
void FieldHome();
void FieldEnd();
void FieldLeft();
void FieldRight();
void ShiftFieldText(int n);
void AcceptField();

// The standard text-to-real conversion: leading blanks allowed, nothing after the number.
// code = 0 on success, else the 1-based position of the offending character.
Real TextToReal(const std::string& text, int16_t* code);

void ResetFieldEdit();
