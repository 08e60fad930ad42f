// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/discfault_run.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "calc/page.h"
#include "calc/params.h"
#include "calculators/waveguides.h"
#include "pc/fault.h"
#include "pc/host.h"
#include "pc/render.h"
#include "screen/palette.h"
#include "shell/startup.h"
#include "tests/support/scripted_host.h"

namespace {

// Drives one run from inside the program's key waits: each wait is recorded and checked, then the
// script picks the key to give. The code after PcStopRun relies on that call not returning, since
// next_ may be empty there.
class DiscFaultHost final : public ScriptedHost {
 public:
  DiscFaultHost(const DiscScript& script, const std::string& directory, DiscRun* run)
      : script_(script), directory_(directory), run_(run) {}

 private:
  void AtKeyWait() override {
    // Disarming comes first, so the faults of the last key, or those of the start-up at the first
    // wait, cannot touch the snapshot and checks below.
    DosInjectFaults(DosFaults{});
    run_->waits.push_back(DiscWait{RenderText(), TakeDiscState(), DirectoryFiles(directory_)});
    if (auto failure = CheckProgram()) {
      run_->failure = failure;
      // The first wait precedes every key, so a check failing at the third wait belongs to key 2.
      run_->failedAfterKey = run_->waits.size() - 1;
      PcStopRun();
    }
    next_ = script_(*run_);
    if (!next_) PcStopRun();
    ScriptedKey key;
    std::string error;
    if (!ParseScriptedKey(next_->token, &key, &error)) {
      run_->failure = MonkeyFailure{"key is no token", next_->token, error};
      // This key has not been given yet, so it counts one further: a bad token at the first wait
      // is key 1.
      run_->failedAfterKey = run_->waits.size();
      PcStopRun();
    }
    if (next_->faults) DosInjectFaults(*next_->faults);
    GiveKey(key);
  }

  DiscScript script_;
  std::string directory_;
  // Not owned: it points at the local result of RunWithDiscFaults and is used only while the
  // program runs.
  DiscRun* run_;
  std::optional<DiscKey> next_;
};

// The host of the last run stays attached, so the program's state can still be read.
std::unique_ptr<DiscFaultHost> LastHost;

}  // namespace

bool DiscState::operator==(const DiscState& other) const {
  // Comparing bytes makes a NaN equal to an identical NaN and tells 0.0 from -0.0. Index 0 is left
  // out.
  for (int i = 1; i <= 40; ++i) {
    if (std::memcmp(&values[i], &other.values[i], sizeof values[i]) != 0) return false;
  }
  return veeAngleChoice == other.veeAngleChoice && lengthChoice == other.lengthChoice &&
         currentWaveguide == other.currentWaveguide && foregroundStep == other.foregroundStep &&
         backgroundStep == other.backgroundStep;
}

std::ostream& operator<<(std::ostream& out, const DiscState& state) {
  // Nine significant digits are enough to tell any two different floats apart.
  out.precision(9);
  out << "values";
  for (int i = 1; i <= 40; ++i) out << " " << state.values[i];
  return out << "; choices " << state.veeAngleChoice << " " << state.lengthChoice << ", waveguide "
             << state.currentWaveguide << ", colour steps " << state.foregroundStep << " "
             << state.backgroundStep;
}

DiscState TakeDiscState() {
  DiscState state;
  std::memcpy(state.values, ParamValue, sizeof state.values);
  state.veeAngleChoice = VeeAngleChoice;
  state.lengthChoice = LengthChoice;
  state.currentWaveguide = CurrentWaveguide;
  state.foregroundStep = ForegroundStep;
  state.backgroundStep = BackgroundStep;
  return state;
}

DiscRun RunWithDiscFaults(const DiscSetup& setup, const std::vector<DiscKey>& keys) {
  return RunWithDiscFaults(setup, [keys](const DiscRun& run) -> std::optional<DiscKey> {
    // With two keys, the waits give 0, 1 and 2 here: the first two take keys[0] and keys[1], the
    // third ends the run.
    const size_t given = run.waits.size() - 1;
    if (given == keys.size()) return std::nullopt;
    return keys[given];
  });
}

DiscRun RunWithDiscFaults(const DiscSetup& setup, const DiscScript& script) {
  DiscRun run;
  LastHost = std::make_unique<DiscFaultHost>(script, setup.directory, &run);
  PcConfig config;
  config.directory = setup.directory;
  config.freeKiB = setup.freeKiB;
  PcReset(config, LastHost.get());
  ResetProgram();
  if (setup.atStartUp) DosInjectFaults(*setup.atStartUp);
  RunProgram();
  // A program that ends without another wait would otherwise leave its last faults armed.
  DosInjectFaults(DosFaults{});
  return run;
}

std::map<std::string, std::string> DirectoryFiles(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    // Binary mode keeps CR LF pairs as they are, so the contents compare byte for byte.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}
