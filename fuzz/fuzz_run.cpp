// SPDX-License-Identifier: GPL-2.0-or-later
#include "fuzz/fuzz_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "calc/page.h"
#include "files/config.h"
#include "pc/bios_keyboard.h"
#include "pc/bios_video.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "pc/keyboard_layout.h"
#include "pc/render.h"
#include "screen/keywait.h"
#include "screen/text.h"
#include "shell/mainmenu.h"
#include "shell/startup.h"
#include "tests/monkey/monkey_checks.h"

namespace {

constexpr uint8_t GraphicsMode = 0x12;

class FuzzHost final : public PcHost {
 public:
  explicit FuzzHost(const FuzzRun& run) : run_(run) {}

  uint32_t Ticks() override { return ticks_; }
  PcDateTime Now() override {
    const uint32_t seconds = ticks_ * 10 / 182;
    return PcDateTime{2011, 7, 7, 4, static_cast<int>(seconds / 3600 % 24),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60), 0};
  }

  void Idle(bool keyWait, uint16_t untilTick) override {
    const uint16_t distance = static_cast<uint16_t>(untilTick - static_cast<uint16_t>(ticks_));
    if (!keyWait || (CursorShown && distance <= 3)) {
      ticks_ += distance;  // a timed wait, or the cursor going off before the checks
      return;
    }
    if (auto failure = CheckProgram(run_.inputLimits)) {
      FuzzFailure(failure->check + " (" + failure->where + "): " + failure->detail + " after " +
                  std::to_string(given_) + " keys\n" + RenderText());
    }
    if (run_.atWait) run_.atWait(given_);
    if (given_ == run_.keys.size()) {
      finished_ = true;
      PcStopRun();
    }
    const FuzzKey& key = run_.keys[given_++];
    PcPressKey(key.character, key.scan);
  }

  bool Finished() const { return finished_; }

 private:
  const FuzzRun& run_;
  uint32_t ticks_ = 12 * 65543;  // about noon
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
  FuzzKey key{0, 0, name};
  if (!PcKeyByName(name, &key.character, &key.scan)) FuzzFailure("no key is named " + name);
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
  if (!host.Finished()) {
    FuzzFailure("the run ended with code " + std::to_string(result.code) +
                (result.hasLocation ? " (a fault)" : "") + "\n" + RenderText());
  }
}

void FuzzFailure(const std::string& message) {
  std::fprintf(stderr, "veldran fuzz failure: %s\n", message.c_str());
  std::abort();
}

std::string FuzzDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "veldran-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("no temporary directory");
  return pattern;
}
