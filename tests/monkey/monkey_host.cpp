// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/monkey/monkey_host.h"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/page.h"
#include "calc/params.h"
#include "files/export.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "pc/render.h"
#include "shell/startup.h"
#include "tests/monkey/monkey_checks.h"
#include "tests/support/scripted_host.h"

namespace {

// Ticks the program may spend in timed waits after a key before it waits for the next
// one: the error display takes 16.
constexpr uint32_t MaxTicksWithoutKeyWait = 2000;
// Processor seconds one key may take before the program counts as hung.
constexpr int MaxSecondsForAKey = 20;

// At file scope because the signal handler, which takes no context, writes to it too.
int ReportFd = -1;

// Loops because write may take only part of a line. An error or a zero count drops the rest
// silently.
void Report(const std::string& line) {
  const std::string text = line + "\n";
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(ReportFd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void ReportFailure(const MonkeyFailure& f) {
  Report("F " + f.check + "\t" + f.where + "\t" + f.detail);
  const std::string screen = RenderText();
  size_t start = 0;
  for (size_t end = screen.find('\n'); end != std::string::npos; end = screen.find('\n', start)) {
    Report("S " + screen.substr(start, end - start));
    start = end + 1;
  }
}

// Runs as a signal handler, so it keeps to write and _exit and a line built beforehand. The two
// tabs leave the place empty, and the exit status is 0: only the F line tells of the failure.
void OnHang(int) {
  static const char line[] =
      "F no answer to a key\t\tstill computing after 20 s of processor time\n";
  (void)!write(ReportFd, line, sizeof line - 1);
  _exit(0);
}

// ITIMER_PROF counts the processor time of this process, so a busy machine does not set it off. It
// fires once, each call replaces the time left, and 0 disarms it.
void ArmHangWatch(int seconds) {
  itimerval timer{};
  timer.it_value.tv_sec = seconds;
  setitimer(ITIMER_PROF, &timer, nullptr);
}

class MonkeyHost final : public ScriptedHost {
 public:
  MonkeyHost(const MonkeyKeySource& next, long count, const std::string& directory)
      : next_(next), count_(count), directory_(directory) {}

  // The program ended by itself; only Alt+X may end it.
  bool EndedOnlyByAltX() {
    if (lastKey_ == "Alt+X") return true;
    ReportFailure({"the program ended", "", "after " + lastKey_});
    return false;
  }
  bool Done() const { return done_; }

 private:
  void AfterTimedWait(uint32_t ticksSinceKey) override {
    if (ticksSinceKey > MaxTicksWithoutKeyWait) {
      Fail(
          {"no answer to a key", "", "timed waits of " + std::to_string(ticksSinceKey) + " ticks"});
    }
  }

  // Checks the effect of the last key before giving another. After Alt+X keySent_ is still set, so
  // the first wait of the restarted program is checked for that key.
  void AtKeyWait() override {
    if (keySent_) {
      keySent_ = false;
      if (auto failure = CheckProgram()) Fail(*failure);
      if (auto failure = CheckFiles()) Fail(*failure);
    }
    // Tested after the checks, so the last key is checked as well.
    if (sent_ == count_) {
      done_ = true;
      PcStopRun();
    }
    if (pending_.empty()) {
      const std::vector<std::string> keys = next_(Screen());
      // Stored reversed so that pop_back takes them in order: Home, 5, Enter is kept as Enter, 5,
      // Home. The source must return at least one key, as back() needs an element.
      pending_.assign(keys.rbegin(), keys.rend());
    }
    const std::string key = pending_.back();
    pending_.pop_back();
    SendKey(key);
  }

  static MonkeyScreen Screen() {
    MonkeyScreen screen;
    screen.onMainMenu = CurrentCalc == 10;
    if (CurrentCalc >= 1 && CurrentCalc <= 9 && LimitsShownRow == CurrentRow && !FileStatusShown) {
      screen.lowLimit = ShownCells(PromptRow, LimitColumn, 6);
      screen.highLimit = ShownCells(PromptRow, LimitColumn + (CurrentCalc == 9 ? 10 : 9), 6);
    }
    return screen;
  }

  void SendKey(const std::string& token) {
    ScriptedKey key;
    std::string error;
    if (!ParseScriptedKey(token, &key, &error)) Fail({"key is no token", token, error});
    // Reported before the key is given, so a key that hangs the program is already in the output.
    Report("K " + token);
    lastKey_ = token;
    ++sent_;
    keySent_ = true;
    ArmHangWatch(MaxSecondsForAKey);
    GiveKey(key);
  }

  // A save leaves no temporary file behind, and the configuration file is whole.
  std::optional<MonkeyFailure> CheckFiles() const {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(directory_ + "/VELDRAN_.$$$", error)) {
      return MonkeyFailure{"temporary file left", "VELDRAN_.$$$", "after " + lastKey_};
    }
    const fs::path config = directory_ + "/VELDRAN_.CFG";
    // No configuration file is fine; one that exists must have exactly LastParam times 9 bytes.
    if (fs::exists(config, error) && fs::file_size(config, error) != LastParam * 9u) {
      return MonkeyFailure{"configuration file not whole", "VELDRAN_.CFG",
                           std::to_string(fs::file_size(config, error)) + " bytes"};
    }
    return std::nullopt;
  }

  [[noreturn]] void Fail(const MonkeyFailure& failure) {
    ReportFailure(failure);
    // Marks the session as over, so RunMonkeySession neither restarts nor reports a second
    // failure.
    done_ = true;
    PcStopRun();
  }

  MonkeyKeySource next_;
  long count_;
  std::string directory_;
  long sent_ = 0;
  bool keySent_ = false;
  bool done_ = false;
  std::string lastKey_;
  std::vector<std::string> pending_;  // the rest of the keys that belong together, last first
};

}  // namespace

void RunMonkeySession(const std::string& directory, const MonkeyKeySource& next, long count,
                      int fd) {
  ReportFd = fd;
  std::signal(SIGPROF, OnHang);
  MonkeyHost host(next, count, directory);
  PcConfig config;
  config.directory = directory;
  config.freeKiB = MonkeyFreeKiB;
  // The host outlives each restart, so count covers all runs together and a group of keys cut
  // short by Alt+X goes on in the next one.
  for (;;) {
    PcReset(config, &host);
    ResetProgram();
    RunProgram();
    if (host.Done() || !host.EndedOnlyByAltX()) break;
  }
  // Disarmed so that the last key's timer cannot end the process after the return.
  ArmHangWatch(0);
}
