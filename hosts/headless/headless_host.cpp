// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/headless_host.h"

#include <fstream>

#include "hosts/common/pattern_writer.h"
#include "hosts/common/template_writer.h"
#include "hosts/picture/screen_picture.h"
#include "pc/bios_keyboard.h"
#include "pc/fault.h"
#include "pc/render.h"

namespace {

bool WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

HeadlessHost::HeadlessHost(VirtualClock clock, std::vector<Token> tokens, std::string outDir,
                           std::string speakerLog, Paper paper, std::ostream* errors)
    : clock_(clock),
      tokens_(std::move(tokens)),
      outDir_(std::move(outDir)),
      paper_(paper),
      errors_(errors) {
  if (!speakerLog.empty()) {
    speakerLog_ = std::fopen(speakerLog.c_str(), "a");
    if (speakerLog_ == nullptr) *errors_ << "veldran-headless: cannot open " << speakerLog << "\n";
  }
}

HeadlessHost::~HeadlessHost() {
  if (speakerLog_ != nullptr) std::fclose(speakerLog_);
}

uint32_t HeadlessHost::Ticks() { return ClockTicksToday(clock_); }

PcDateTime HeadlessHost::Now() { return ClockNow(clock_); }

void HeadlessHost::Advance(uint32_t ticks) { clock_.ticks += ticks; }

void HeadlessHost::Idle(bool keyWait, uint16_t untilTick) {
  uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(Ticks()));
  if (!keyWait) {
    Advance(distance);
    return;
  }
  for (;;) {
    if (waitLeft_ > 0) {
      uint32_t step = waitLeft_ < distance ? waitLeft_ : distance;
      Advance(step);
      waitLeft_ -= step;
      return;
    }
    if (next_ == tokens_.size()) {
      WriteDump("final", Vga);
      PcStopRun();
    }
    const Token& token = tokens_[next_++];
    switch (token.kind) {
      case Token::Kind::Dump: WriteDump(token.name, Vga); continue;
      case Token::Kind::Template: WriteTemplate(token.name); continue;
      case Token::Kind::Pattern: WritePattern(token.name); continue;
      case Token::Kind::Wait:
        waitLeft_ = token.ticks;
        if (distance == 0) return;  // the program's deadline has come: let it look
        continue;
      case Token::Kind::RightShift: PcHoldShiftUntilKeyRead(0x0001); return;
      case Token::Kind::Break: PcPressBreak(); return;
      case Token::Kind::Key: PcPressKey(token.character, token.scan); return;
    }
  }
}

void HeadlessHost::SpeakerChanged(bool on, uint16_t divisor) {
  (void)divisor;
  if (speakerLog_ == nullptr) return;
  std::fprintf(speakerLog_, "%s %u\n", on ? "on" : "off", static_cast<unsigned>(Ticks()));
  std::fflush(speakerLog_);
}

void HeadlessHost::BeforeModeChange(uint8_t newMode) {
  (void)newMode;
  // Copied straight in: the screen is a quarter of a megabyte.
  if (beforeModeChange_) {
    *beforeModeChange_ = Vga;
  } else {
    beforeModeChange_ = std::make_unique<VgaState>(Vga);
  }
}

void HeadlessHost::FinishAfterProgramEnd() {
  WriteDump("final", beforeModeChange_ ? *beforeModeChange_ : Vga);
  if (next_ < tokens_.size() || waitLeft_ > 0) {
    *errors_ << "veldran-headless: the program ended before these tokens were used:";
    if (waitLeft_ > 0) *errors_ << " (" << waitLeft_ << " ticks of a wait)";
    for (size_t i = next_; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      const char* prefix = t.kind == Token::Kind::Dump       ? "dump:"
                           : t.kind == Token::Kind::Template ? "template:"
                           : t.kind == Token::Kind::Pattern  ? "pattern:"
                                                             : "";
      *errors_ << " " << prefix << t.name;
    }
    *errors_ << "\n";
  }
}

void HeadlessHost::WriteDump(const std::string& name, const VgaState& screen) {
  std::string text = RenderText(screen);
  std::vector<uint8_t> png;
  std::string base = outDir_ + "/" + name;
  bool ok = ScreenPicture(screen, &png) && WriteFile(base + ".txt", text.data(), text.size()) &&
            WriteFile(base + ".png", png.data(), png.size());
  if (!ok) {
    *errors_ << "veldran-headless: cannot write " << base << ".txt/.png\n";
    dumpsOk_ = false;
  }
  dumpNames_.push_back(name);
}

// A page with nothing to build, or a fault, is reported and the run goes on.
void HeadlessHost::WriteTemplate(const std::string& name) {
  const TemplateWrite result = WriteTemplateAs(outDir_, name, paper_, Now());
  if (!result.written)
    *errors_ << "veldran-headless: template:" << name << ": " << result.message << "\n";
}

// A page without an antenna is reported, the run goes on and ends with status 1.
void HeadlessHost::WritePattern(const std::string& name) {
  const PatternWrite result = WritePatternAs(outDir_, name);
  if (!result.written) {
    *errors_ << "veldran-headless: pattern:" << name << ": " << result.message << "\n";
    patternsOk_ = false;
  }
}
