// SPDX-License-Identifier: GPL-2.0-or-later
// The command line of veldran-headless.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "hosts/common/helper_process.h"
#include "hosts/common/virtual_clock.h"
#include "hosts/headless/tokens.h"
#include "pc/host.h"
#include "templates/paper.h"

struct HeadlessOptions {
  PcConfig config;
  VirtualClock clock;
  std::string outDir = ".";
  std::string speakerLog;
  TemplateOptions templates;
  std::chrono::seconds helperLimit = DefaultHelperTimeLimit;
  std::vector<Token> tokens;
  bool help = false;     // -h, --help: nothing else was read
  bool version = false;  // -V, --version: nothing else was read
};

// False, with a message, for an unknown option or token or a value that is not valid.
// Options are read in their order; help and version end the reading at once.
// Tokens of --script come first, those of the command line after them.
bool ParseOptions(const std::vector<std::string>& args, HeadlessOptions* options,
                  std::string* error);
extern const char* const HeadlessUsage;
// The largest --script read.
constexpr long long LargestScriptBytes = 1 << 20;
