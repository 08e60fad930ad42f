// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as the configuration file's text, split into lines as a DOS text
// file is (CR LF, LF or CR end a line, Ctrl+Z ends the text, the first six characters of a
// line count) and read line by line from the program's defaults, then the dish's shape
// mended. A line taken must hold a value inside its limits and an option inside its
// choices; a line ignored must leave everything as it was; after the mend the dish's focal
// distance and depth must both give an F/D ratio that a line may hold again once saved.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calc/params.h"
#include "files/configlines.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int Lines = LastParam;
constexpr int DiameterLine = 12, FocusLine = 13, RatioLine = 14, DepthLine = 15;
constexpr long double DepthPerFocus = 15.999999L;  // the dish's 16, as a Single

ConfigState Defaults;

std::vector<std::string> TextLines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size && data[i] != 0x1A; ++i) {
    if (data[i] == '\r' || data[i] == '\n') {
      if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (lines.back().size() < 6) {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  lines.resize(Lines);
  return lines;
}

[[noreturn]] void Fail(int line, const std::string& text, const std::string& why) {
  FuzzFailure("line " + std::to_string(line) + " [" + text + "]: " + why);
}

// A depth derived from a focal distance at a limit of the ratio can give back a ratio a
// Single's rounding outside it (0.19999999 for 0.2); the file keeps three decimals, which
// bring it back inside, so that much is allowed.
constexpr long double SingleRounding = 1e-6L;

bool RatioFits(long double ratio) {
  return ratio >= ConfigLineMin[RatioLine] * (1 - SingleRounding) &&
         ratio <= ConfigLineMax[RatioLine] * (1 + SingleRounding);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ResetParams();
  TakeConfigState(&Defaults);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = TextLines(data, size);
  ConfigState state = Defaults;
  for (int line = 1; line <= Lines; ++line) {
    const std::string& text = lines[line - 1];
    const ConfigState before = state;
    if (!ReadConfigLine(line, text, &state)) {
      if (std::memcmp(&before, &state, sizeof state) != 0) Fail(line, text, "ignored, yet changed");
      continue;
    }
    const float value = state.value[line];
    if (!(value >= ConfigLineMin[line] && value <= ConfigLineMax[line])) {
      Fail(line, text, "taken as " + std::to_string(value) + ", outside its limits");
    }
    const int16_t choices[] = {state.veeAngleChoice, state.lengthChoice, state.currentWaveguide,
                               state.foregroundStep, state.backgroundStep};
    const int16_t lowest[] = {0, 0, 3, 0, 0}, highest[] = {2, 1, 25, 15, 15};
    for (int i = 0; i < 5; ++i) {
      if (choices[i] < lowest[i] || choices[i] > highest[i]) {
        Fail(line, text,
             "option " + std::to_string(i + 1) + " set to " + std::to_string(choices[i]));
      }
    }
  }
  MendDishShape(&state);
  const long double diameter = state.value[DiameterLine];
  const long double focus = state.value[FocusLine], depth = state.value[DepthLine];
  if (!(focus > 0) || !(depth > 0) || !std::isfinite(focus) || !std::isfinite(depth)) {
    Fail(FocusLine, lines[FocusLine - 1],
         "mended to focus " + std::to_string(focus) + ", depth " + std::to_string(depth));
  }
  if (!RatioFits(static_cast<float>(focus / diameter)) ||
      !RatioFits(static_cast<float>(diameter / (DepthPerFocus * depth)))) {
    Fail(FocusLine, lines[FocusLine - 1],
         "mended to focus " + std::to_string(focus) + ", depth " + std::to_string(depth) +
             ", whose F/D no line may hold");
  }
  return 0;
}
