// SPDX-License-Identifier: GPL-2.0-or-later
#include "fuzz/fuzz_run.h"

#include "calc/page.h"
#include "files/config.h"
#include "pc/bios_video.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "pc/render.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "tests/monkey/monkey_checks.h"
#include "tests/support/scripted_host.h"

namespace {

constexpr uint8_t GraphicsMode = 0x12;

// The program's own key waits drive the run: n keys give n + 1 waits, the first before any key and
// the last after all of them.
class FuzzHost final : public ScriptedHost {
 public:
  explicit FuzzHost(const FuzzRun& run) : run_(run) {}

  bool Finished() const { return finished_; }

 private:
  void AtKeyWait() override {
    if (!run_.checked || run_.checked(given_)) {
      if (auto failure = CheckProgram(run_.inputLimits)) {
        FuzzFailure(failure->check + " (" + failure->where + "): " + failure->detail + " after " +
                    std::to_string(given_) + " keys\n" + RenderText());
      }
    }
    // Runs at the waits that checked leaves out too, and before the stop below, so the target also
    // sees the wait after the last key.
    if (run_.atWait) run_.atWait(given_);
    // With two keys this is the third wait, given_ being 2. PcStopRun must not return here, since
    // keys[2] would be past the end, so finished_ is set first.
    if (given_ == run_.keys.size()) {
      finished_ = true;
      PcStopRun();
    }
    GiveKey(run_.keys[given_++].key);
  }

  // A reference, so the caller's run must outlive the host.
  const FuzzRun& run_;
  size_t given_ = 0;
  bool finished_ = false;
};

// What start-up does before the main menu, without the checks of the machine and the
// program file and without the help document, which no key here opens.
void MenuAfterLoad() {
  BiosSetVideoMode(GraphicsMode);
  LoadFont();
  LoadConfig();
  FirstDraw = true;
  RunMainMenu();
}

}  // namespace

FuzzKey KeyNamed(const std::string& name) {
  FuzzKey key{{}, name};
  std::string error;
  if (!ParseScriptedKey(name, &key.key, &error))
    FuzzFailure("no key is named " + name + ": " + error);
  return key;
}

void RunFuzzKeys(const FuzzRun& run) {
  FuzzHost host(run);
  PcConfig config;
  config.directory = run.directory;
  config.freeKiB = 1 << 20;
  PcReset(config, &host);
  ResetProgram();
  const PcRunResult result = PcRunGuarded(MenuAfterLoad);
  // A fault, or a menu that returns by itself, never reaches the last wait, so the result's code
  // is reported.
  if (!host.Finished()) {
    FuzzFailure("the run ended with code " + std::to_string(result.code) +
                (result.hasLocation ? " (a fault)" : "") + "\n" + RenderText());
  }
}
