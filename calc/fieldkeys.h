// SPDX-License-Identifier: GPL-2.0-or-later
// The keys of an input box: typing and editing the selected field, Enter, and Up and Down to
// the field above or below (wrapping). The page or screen that owns the box passes how it
// takes an edited field and redraws.
#pragma once
#include <cstdint>

// ch: a character, or 0 and the scan code of an extended key. False: not a key of the box.
bool ActOnFieldKey(uint8_t ch, uint8_t scan, void (*recalculate)());
