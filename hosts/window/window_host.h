// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC's host in a window: time from the local clock, keys from the window, the
// screen presented whenever it changed, the speaker through the audio device.
#pragma once
#include "hosts/common/helper_runs.h"
#include "hosts/window/window_signals.h"
#include "pc/host.h"

class WindowHost : public PcHost {
 public:
  // A signal stops a simulation at once, also while the window waits one out.
  WindowHost() { helper_.SetInterruptFd(SignalPipeFd()); }
  uint32_t Ticks() override;
  PcDateTime Now() override;
  void Idle(bool keyWait, uint16_t untilTick) override;
  void ProgramPolling() override;
  void SpeakerChanged(bool on, uint16_t divisor) override;
  // A helper program runs beside the window, which the program keeps drawing and reading
  // keys from while it polls (Ctrl+F4's pattern file too: the window's own keys post
  // requests that the program serves between keys, pc/host_requests.h).
  PcHelperResult StartHelper(const PcHelperRequest& request) override {
    return helper_.Start(request);
  }
  PcHelperResult PollHelper() override;
  void StopHelper() override { helper_.Stop(); }

 private:
  HelperRuns helper_{DefaultHelperTimeLimit};
};
