// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/window/window_tone.h"

#include "pc/pit.h"

void FillSquareWave(SquareWave* wave, int16_t level, int16_t* samples, int count) {
  uint64_t divisor = wave->divisor == 0 ? 65536 : wave->divisor;
  // One period is `divisor` timer counts; one sample lasts PitInputHz/sampleRate counts. Both
  // are kept multiplied by sampleRate so that the phase stays exact.
  uint64_t period = divisor * wave->sampleRate;
  uint64_t half = period / 2;
  uint64_t phase = wave->phase % period;
  for (int i = 0; i < count; ++i) {
    samples[i] = phase < half ? level : static_cast<int16_t>(-level);
    phase += PitInputHz;
    if (phase >= period) phase %= period;
  }
  wave->phase = phase;
}
