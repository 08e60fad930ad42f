// SPDX-License-Identifier: GPL-2.0-or-later
// Calculator 1: the prime-focus parabolic dish and its curve table.
#pragma once
#include <cstdint>

extern float DishRadius;

void CalcDish(uint8_t mode);            // 2 = page recalculation, 1 = computation only
void ShowDishResults(int16_t lastRow);  // 28 = screen, 58 = design-data file

void ResetDish();
