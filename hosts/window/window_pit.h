// SPDX-License-Identifier: GPL-2.0-or-later
// The PC's timer chip counts at 1193182 Hz: the tick counter advances every 65536 counts
// and the speaker's tone is the rate divided by channel 2's divisor.
#pragma once
#include <cstdint>

constexpr uint64_t PitInputHz = 1193182;
