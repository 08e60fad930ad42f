// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the program's pages for the benchmarks: through a headless run with scripted keys,
// or by setting a calculator's page up directly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pc/host.h"

// Home, the text right-aligned over the field's six cells, Enter.
std::vector<std::string> EnterKeys(const std::string& text);

// A design to benchmark: its label and the keys that open it from the menu.
struct BenchDesign {
  const char* name;
  std::vector<std::vector<std::string>> keys;
};

// A new temporary directory; empty if none could be made.
std::string BenchTempDir();

// A headless run with its files in dir, on the benchmarks' date, pressing keys; the emulated PC
// and the program's state stay as the run left them, waiting for the next key.
void RunHeadless(const std::string& dir, const std::vector<std::string>& keys);

// RunHeadless with the design's keys.
void RunDesign(const BenchDesign& design, const std::string& dir);

// The calculator's page selected after resetting the emulated PC (on host), the screen and the
// program's state, before its first drawing.
void SelectCalculatorPage(PcHost* host, int16_t calculator);
