// SPDX-License-Identifier: GPL-2.0-or-later
// Templates written by the headless runner for the tests, and what they measure on them.
#pragma once
#include <string>
#include <vector>

// The drawing of the page a run stays on (CurrentTemplate), for the tests that read it.
#include "shell/page_snapshot.h"
#include "tests/support/field_entry.h"
#include "tests/support/headless_run.h"
#include "tests/support/pdf_tools.h"

// The keys that bring up a design, the template written as NAME.pdf / NAME.svg.
struct TemplateRun {
  HeadlessResult result;
  std::string pdf, svg;
};

inline TemplateRun RunTemplate(const std::vector<std::string>& keys,
                               const std::string& paper = "a4") {
  std::vector<std::string> args = {"--paper", paper};
  args.insert(args.end(), keys.begin(), keys.end());
  args.push_back("template:t");
  TemplateRun run;
  run.result = RunHeadless(args);
  run.pdf = run.result.outDir + "/t.pdf";
  run.svg = run.result.outDir + "/t.svg";
  return run;
}

// The default design of each calculator that has a part to build.
struct DesignKeys {
  const char* what;
  std::vector<std::string> keys;
};
inline const std::vector<DesignKeys>& DefaultDesigns() {
  static const std::vector<DesignKeys> designs = {
      {"dish", {"1"}},  {"W2IMU horn", {"2"}}, {"pyramidal horn", {"4"}},  {"conical horn", {"5"}},
      {"helix", {"6"}}, {"discone", {"7"}},    {"corner reflector", {"8"}}};
  return designs;
}

constexpr int RasterDpi = 300;
inline double PixelsToMm(double px, int dpi = RasterDpi) { return px * MmPerInch / dpi; }
inline int MmToPixels(double mm, int dpi = RasterDpi) {
  return static_cast<int>(mm / MmPerInch * dpi + 0.5);
}
