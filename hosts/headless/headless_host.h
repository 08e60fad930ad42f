// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated PC's host for scripted runs: the clock is virtual and the keys come from
// the tokens, which are handed over one by one each time the program waits.
#pragma once
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/common/helper_runs.h"
#include "hosts/common/screen_before_mode_change.h"
#include "hosts/common/virtual_clock.h"
#include "hosts/headless/tokens.h"
#include "pc/host.h"
#include "pc/vga.h"
#include "templates/paper.h"

class HeadlessHost : public PcHost {
 public:
  HeadlessHost(VirtualClock clock, std::vector<Token> tokens, std::string outDir,
               std::string speakerLog, TemplateOptions templates, std::ostream* errors);
  ~HeadlessHost() override;

  uint32_t Ticks() override;
  PcDateTime Now() override;
  void Idle(bool keyWait, uint16_t untilTick) override;
  void SpeakerChanged(bool on, uint16_t divisor) override;
  void BeforeModeChange(uint8_t newMode) override;
  // A helper program runs to its end (or its time limit) within the poll: a script goes on
  // only after it.
  PcHelperResult StartHelper(const PcHelperRequest& request) override;
  PcHelperResult PollHelper() override;
  void StopHelper() override;
  void SetHelperTimeLimit(std::chrono::milliseconds limit);

  // After the program ended by itself: the final dump of the screen before the last mode
  // change, and the tokens it left unused named on the error stream.
  void FinishAfterProgramEnd();
  // Dump names written so far.
  const std::vector<std::string>& DumpNames() const { return dumpNames_; }
  // Whether every dump:, template:, pattern: and nec: token wrote its files.
  bool OutputsWritten() const { return outputsOk_; }

 private:
  void Advance(uint32_t ticks);
  void WriteDump(const std::string& name, const VgaState& screen);
  void WriteTemplate(const std::string& name);
  void WritePattern(const std::string& name);
  void WriteNec(const std::string& name);

  VirtualClock clock_;
  std::vector<Token> tokens_;
  size_t next_ = 0;
  uint32_t waitLeft_ = 0;  // ticks of the current wait:N not yet passed
  std::string outDir_;
  TemplateOptions templates_;
  std::FILE* speakerLog_ = nullptr;
  std::ostream* errors_;
  ScreenBeforeModeChange beforeModeChange_;
  std::vector<std::string> dumpNames_;
  bool outputsOk_ = true;
  std::optional<HelperRuns> helper_;
};
