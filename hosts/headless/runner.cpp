// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/headless/runner.h"

#include <memory>

#include "hosts/common/version_text.h"
#include "hosts/headless/ending_signals.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/options.h"
#include "shell/startup.h"

namespace {

// The host of the last run stays alive until the next one.
std::unique_ptr<HeadlessHost> LastHost;

}  // namespace

int HeadlessMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const HeadlessExtras& extras, HeadlessOutcome* outcome) {
  HeadlessOptions options;
  std::string error;
  if (!ParseOptions(args, &options, &error)) {
    err << "veldran-headless: " << error << "\n" << HeadlessUsage;
    return 2;
  }
  if (options.help || options.version) {
    out << (options.help ? std::string(HeadlessUsage) : VersionText("veldran-headless"));
    return 0;
  }
  options.config.entryTextRows = extras.entryTextRows;

  LastHost.reset();
  LastHost = std::make_unique<HeadlessHost>(options.clock, options.tokens, options.outDir,
                                            options.speakerLog, options.templates, &err);
  LastHost->SetHelperTimeLimit(options.helperLimit);
  PcReset(options.config, LastHost.get());
  ResetProgram();
  int code = RunProgram();
  // A run a signal ended has no final screen to show, and its status says which signal.
  if (EndingSignal() != 0) return 128 + EndingSignal();
  if (code >= 0) LastHost->FinishAfterProgramEnd();

  if (outcome != nullptr) {
    outcome->dumpNames = LastHost->DumpNames();
    outcome->directory = options.config.directory;
    outcome->outDir = options.outDir;
  }
  if (!LastHost->OutputsWritten()) return 1;
  return code >= 0 ? code : 0;
}
