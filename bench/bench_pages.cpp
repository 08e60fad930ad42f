// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/bench_pages.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "hosts/headless/runner.h"
#include "pc/bios_video.h"
#include "screen/text.h"

// Brings a calculator page to a known state in one of two ways: scripted keys run through
// HeadlessMain, or direct resets followed by SelectCalculator. For the first, EnterKeys builds the
// keys for one field, and RunDesign joins a design's key groups into the single list that
// RunHeadless appends to its fixed arguments. Both ways leave their result in global state, which
// the benchmark then uses.
std::vector<std::string> EnterKeys(const std::string& text) {
  std::vector<std::string> keys = {"Home"};
  // "30" gets four Space keys before it; a text of six or more characters gets none.
  for (size_t i = text.size(); i < 6; ++i) keys.push_back("Space");
  keys.push_back("type:" + text);
  keys.push_back("Enter");
  return keys;
}

std::string BenchTempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "veldran-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside dir itself, so on success dir already holds the real name.
  return mkdtemp(dir.data()) == nullptr ? std::string() : dir;
}

void RunHeadless(const std::string& dir, const std::vector<std::string>& keys) {
  std::vector<std::string> args = {"--out", dir, "--dir", dir, "--clock", "2011-07-07T12:00:00"};
  args.insert(args.end(), keys.begin(), keys.end());
  std::ostringstream out, err;
  HeadlessMain(args, out, err);
}

void RunDesign(const BenchDesign& design, const std::string& dir) {
  std::vector<std::string> keys;
  for (const auto& step : design.keys) keys.insert(keys.end(), step.begin(), step.end());
  RunHeadless(dir, keys);
}

void SelectCalculatorPage(PcHost* host, int16_t calculator) {
  PcReset(PcConfig{}, host);
  ResetText();
  LoadFont();
  BiosSetVideoMode(0x12);
  ResetParams();
  ResetFormat();
  ResetPage();
  SelectCalculator(calculator);
}
