// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzz target: any bytes as VELDRAN_.CFG, loaded at start-up; then every page is opened,
// which recalculates it, and loaded again with Alt+F5 while the page is shown. The load
// succeeds, or says "Disc error" for a file of which no line could be taken; no page may
// fault, hang, or show nan, inf or an unreadable cell among its values. Values a hand-edited
// file brings in may lie outside their limits.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "files/export.h"
#include "fuzz/fuzz_run.h"

namespace {

std::string Directory;
std::vector<FuzzKey> Keys;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Directory = FuzzDirectory();
  for (char page = '1'; page <= '9'; ++page) {
    Keys.push_back(KeyNamed(std::string(1, page)));
    Keys.push_back(KeyNamed("Alt+F5"));
    Keys.push_back(KeyNamed("Esc"));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream file(Directory + "/VELDRAN_.CFG", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  FuzzRun run;
  run.directory = Directory;
  run.keys = Keys;
  run.inputLimits = false;
  // Each page shows the values it was given, once opened and once loaded again; the main menu
  // between two pages shows none.
  run.checked = [](size_t given) { return given % 3 != 0; };
  run.atWait = [](size_t) {
    if (FileStatus != FileLoaded && FileStatus != DiscError)
      FuzzFailure("the load ended neither loaded nor refused: status " +
                  std::to_string(FileStatus));
  };
  RunFuzzKeys(run);
  return 0;
}
