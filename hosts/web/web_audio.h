// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker as a square wave of the browser's audio.
#pragma once
#include <cstdint>

void SetWebSpeaker(bool on, uint16_t divisor);
