// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/headless_host.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "hosts/common/nec_writer.h"
#include "hosts/common/pattern_writer.h"
#include "hosts/common/template_writer.h"
#include "hosts/headless/ending_signals.h"
#include "hosts/picture/screen_picture.h"
#include "pc/bios_keyboard.h"
#include "pc/fault.h"
#include "pc/render.h"

namespace {

// A dump is replaced in place: the runs that read them are over before they look.
WriteResult WriteFile(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Closing writes out the last buffered bytes, so a failure at that point, such as a full disk,
  // still shows in the stream state tested next.
  out.close();
  if (!out) return WriteFailed("cannot write " + path + ": " + std::strerror(errno));
  return WriteResult{WriteStatus::Written, path};
}

}  // namespace

HeadlessHost::HeadlessHost(VirtualClock clock, std::vector<Token> tokens, std::string outDir,
                           std::string speakerLog, TemplateOptions templates, std::ostream* errors)
    : clock_(clock),
      tokens_(std::move(tokens)),
      outDir_(std::move(outDir)),
      templates_(templates),
      errors_(errors) {
  if (!speakerLog.empty()) {
    // Append mode keeps what earlier runs logged. If the log cannot be opened, the run goes on
    // with speakerLog_ null, which SpeakerChanged and the destructor test for.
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

// A wait without keys jumps the clock straight to its deadline. A key wait works through the
// tokens until one gives the program something to notice: a key, a break or time passed. Output
// tokens take no virtual time, so several in a row are handled within one call.
void HeadlessHost::Idle(bool keyWait, uint16_t untilTick) {
  const uint32_t distance = ClockTicksUntil(clock_, untilTick);
  if (!keyWait) {
    Advance(distance);
    return;
  }
  for (;;) {
    // A signal ends the run at its next wait (see ending_signals.h).
    if (EndingSignal() != 0) PcStopRun();
    if (waitLeft_ > 0) {
      // A long wait is spread over calls: with waitLeft_ at 100 and a deadline 18 ticks away, 18
      // pass now and 82 stay for the next key wait.
      uint32_t step = waitLeft_ < distance ? waitLeft_ : distance;
      Advance(step);
      waitLeft_ -= step;
      return;
    }
    // With the tokens used up, the run ends on a last dump. PcStopRun must not return here, since
    // the next line would index past the end of tokens_.
    if (next_ == tokens_.size()) {
      WriteDump("final", Vga);
      PcStopRun();
    }
    // next_ moves on before the token is acted on, so an output that fails is not tried again.
    const Token& token = tokens_[next_++];
    switch (token.kind) {
      case Token::Kind::Dump: WriteDump(token.name, Vga); continue;
      case Token::Kind::Template: WriteTemplate(token.name); continue;
      case Token::Kind::Pattern: WritePattern(token.name); continue;
      case Token::Kind::Nec: WriteNec(token.name); continue;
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
  // Hands each line to the system at once instead of holding it in the buffer until the destructor
  // closes the log.
  std::fflush(speakerLog_);
}

void HeadlessHost::BeforeModeChange(uint8_t newMode) {
  (void)newMode;
  // Keeps the screen as it is before the switch, for FinishAfterProgramEnd; the dumps made from
  // Idle read Vga itself.
  beforeModeChange_.Keep(Vga);
}

void HeadlessHost::FinishAfterProgramEnd() {
  WriteDump("final", beforeModeChange_.Or(Vga));
  if (next_ < tokens_.size() || waitLeft_ > 0) {
    *errors_ << "veldran-headless: the program ended before these tokens were used:";
    if (waitLeft_ > 0) *errors_ << " (" << waitLeft_ << " ticks of a wait)";
    for (size_t i = next_; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      // Puts the prefix back on an output token so the user can find it in the script; other kinds
      // show their name alone.
      const char* prefix = t.kind == Token::Kind::Dump       ? "dump:"
                           : t.kind == Token::Kind::Template ? "template:"
                           : t.kind == Token::Kind::Pattern  ? "pattern:"
                           : t.kind == Token::Kind::Nec      ? "nec:"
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
  // Stands as the result if ScreenPicture returns false; otherwise the writes replace it. The .png
  // is tried only once the .txt is written.
  WriteResult written = WriteFailed("no memory for the picture");
  if (ScreenPicture(screen, &png)) {
    written = WriteFile(base + ".txt", text.data(), text.size());
    if (written.Written()) written = WriteFile(base + ".png", png.data(), png.size());
  }
  if (!written.Written()) {
    *errors_ << "veldran-headless: cannot write " << base << ".txt/.png\n";
    outputsOk_ = false;
  }
  dumpNames_.push_back(name);
}

// A failed output token (a page with nothing to build, or a fault) is reported and the run
// goes on; it ends with exit status 1.
void HeadlessHost::WriteTemplate(const std::string& name) {
  // Now() reads the virtual clock, so the same start and the same waits give the template the same
  // date.
  const TemplateWrite result = WriteTemplateAs(outDir_, name, templates_, Now());
  if (!result.Written()) {
    *errors_ << "veldran-headless: template:" << name << ": " << result.message << "\n";
    outputsOk_ = false;
  }
}

void HeadlessHost::WriteNec(const std::string& name) {
  const WriteResult result = WriteNecDeckAs(outDir_, name);
  if (!result.Written()) {
    *errors_ << "veldran-headless: nec:" << name << ": " << result.message << "\n";
    outputsOk_ = false;
  }
}

PcHelperResult HeadlessHost::StartHelper(const PcHelperRequest& request) {
  // SetHelperTimeLimit is what creates helper_, so a start before any limit was set gets the
  // default one.
  if (!helper_) SetHelperTimeLimit(DefaultHelperTimeLimit);
  return helper_->Start(request);
}

PcHelperResult HeadlessHost::PollHelper() {
  return helper_ ? helper_->WaitForEnd() : PcHelperResult{};
}

void HeadlessHost::SetHelperTimeLimit(std::chrono::milliseconds limit) {
  // A new HelperRuns takes the place of the one before, so the limit belongs before the first
  // start. The new object needs the interrupt descriptor again, which is -1 unless
  // CatchEndingSignals ran first.
  helper_.emplace(limit);
  helper_->SetInterruptFd(EndingSignalFd());
}

void HeadlessHost::StopHelper() {
  if (helper_) helper_->Stop();
}

void HeadlessHost::WritePattern(const std::string& name) {
  const PatternWrite result = WritePatternAs(outDir_, name);
  if (!result.Written()) {
    *errors_ << "veldran-headless: pattern:" << name << ": " << result.message << "\n";
    outputsOk_ = false;
  }
}
