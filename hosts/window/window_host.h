// The emulated PC's host in a window: time from the local clock, keys from the window, the
// screen presented whenever it changed, the speaker through the audio device.
#pragma once
#include "pc/host.h"

// Asks the program to end as if the window were closed; safe to call from a signal handler.
void RequestWindowClose();

class WindowHost : public PcHost {
 public:
  uint32_t Ticks() override;
  PcDateTime Now() override;
  void Idle(bool keyWait, uint16_t untilTick) override;
  void SpeakerChanged(bool on, uint16_t divisor) override;
};
