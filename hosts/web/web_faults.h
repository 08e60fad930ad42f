// SPDX-License-Identifier: GPL-2.0-or-later
// WebAssembly computes an overflow or an invalid operation silently into an infinity or
// a NaN; the page's host looks for them in what the program computed, where the desktop's
// traps would have stopped it.
#pragma once

// 205 for an infinite value, 207 for one that is not a number, 0 when all are numbers.
int CheckComputedValues();
