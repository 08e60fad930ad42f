// SPDX-License-Identifier: GPL-2.0-or-later
// The kinds of file the program writes, and the status of the last file operation. A
// calculator names the kind of its design-data file; the file layer writes them.
#pragma once
#include <cstdint>
#include <string>

enum class FileKind : uint8_t {
  None = 0,  // a page without a design-data file
  DishHorn = 1,
  PyramidalHorn = 2,
  ConicalHorn = 3,
  Helical = 4,
  Discone = 5,
  CornerReflector = 6,
  NoiseFigure = 7,
  HelpDocument = 8,
  Config = 9,
};

enum FileStatusCode : uint8_t {
  FileSaved = 0,
  FileLoaded = 1,
  FileMissing = 2,
  DiscError = 3,
  DiscFull = 4,
};

// One line of a file being written, as the file layer takes it.
using LineWriter = void (*)(const std::string& line);
