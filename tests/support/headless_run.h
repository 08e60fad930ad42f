// SPDX-License-Identifier: GPL-2.0-or-later
// Runs veldran-headless in-process for tests and reads its dumps back.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/png_decode.h"

struct HeadlessResult {
  int exitStatus;                            // as the program would exit
  std::string errors;                        // what the runner wrote to stderr
  std::map<std::string, std::string> dumps;  // dump name -> NAME.txt content ("final" included)
  std::string outDir;                        // where NAME.png files are
  std::string speakerLog;                    // content of the speaker log (always recorded)
};

// Runs veldran-headless in-process with these arguments (options then tokens). Unless the
// arguments name them, --out is a fresh temporary directory, --dir a fresh empty temporary
// directory, and --clock 2011-07-07T12:00:00. entryTextRows: the rows of the text screen the
// program starts from (25 or 50), which has no option. Afterwards the emulated PC stays
// usable with the run's host and clock, so program procedures can be called directly.
HeadlessResult RunHeadless(const std::vector<std::string>& args, int entryTextRows = 25);
// The --dir of the last run.
std::string LastRunDir();

// Text row `row` (0-based) of a dump, as UTF-8; and the 80-character cell range [col, col+count).
std::string DumpRow(const std::string& dump, int row);
std::string DumpCells(const std::string& dump, int row, int col, int count);
// The RGB (0xRRGGBB) of a pixel of a PNG dump NAME.png, for sketch tests.
uint32_t DumpPixelRgb(const HeadlessResult& r, const std::string& name, int x, int y);

// A fresh empty directory, removed with its files when the test program ends.
std::string MakeTempDir();
