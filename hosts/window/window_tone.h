// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker's square wave as audio samples: timer channel 2 counts 1193182 Hz down from
// its divisor, so the tone has 1193182/divisor Hz (a divisor of 0 counts 65536).
#pragma once
#include <cstdint>

struct SquareWave {
  uint32_t sampleRate = 48000;
  uint32_t divisor = 0;  // 0 = 65536
  uint64_t phase = 0;    // in timer counts times sampleRate
};

// Fills count samples of the wave, amplitude +-level, and keeps the phase for the next call.
void FillSquareWave(SquareWave* wave, int16_t level, int16_t* samples, int count);
