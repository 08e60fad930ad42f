// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC's host in a web page: the canvas, the page's keys, the local or virtual
// clock, the directory in the browser's storage and the speaker.
#pragma once
#include "hosts/common/screen_before_mode_change.h"
#include "hosts/web/web_clock.h"
#include "pc/host.h"
#include "pc/vga.h"

class WebHost : public PcHost {
 public:
  explicit WebHost(WebClock clock) : clock_(clock) {}

  uint32_t Ticks() override { return clock_.Ticks(); }
  PcDateTime Now() override { return clock_.Now(); }
  void Idle(bool keyWait, uint16_t untilTick) override;
  void ProgramPolling() override;
  void SpeakerChanged(bool on, uint16_t divisor) override;
  bool FilesWritten() override;
  void BeforeModeChange(uint8_t newMode) override;
  // The browser runs no programs: the input is offered as a download to run elsewhere.
  PcHelperResult StartHelper(const PcHelperRequest& request) override;

  // The screen to leave on the page after the program ended: the one shown before it gave
  // back the text screen it started from.
  const VgaState& FinalScreen() const { return beforeModeChange_.Or(Vga); }

 private:
  WebClock clock_;
  ScreenBeforeModeChange beforeModeChange_;
};
