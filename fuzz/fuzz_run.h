// SPDX-License-Identifier: GPL-2.0-or-later
// A run of the program for the fuzz targets: the start-up's video set-up and configuration
// load, then the main menu with a list of keys, the screen and the program's state checked
// at the key waits the target asks for. A failed check, a run-time fault, or a run that does not
// reach its last key wait ends the process with a message on the error stream, so that the fuzzer
// keeps the input that did it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tests/support/scripted_host.h"

struct FuzzKey {
  ScriptedKey key;
  std::string name;
};
// The key a veldran-headless key name stands for.
FuzzKey KeyNamed(const std::string& name);

struct FuzzRun {
  std::string directory;  // the program's current directory
  std::vector<FuzzKey> keys;
  bool inputLimits = true;  // hold input values to their limits (see CheckProgram)
  // Whether the wait after the given number of keys is checked; every one when empty. Reading
  // the screen back is the dearest part of a check, so a target leaves out the waits its
  // input cannot have changed anything to look at.
  std::function<bool(size_t given)> checked;
  // Called at every key wait after the checks, with the number of keys given so far.
  std::function<void(size_t given)> atWait;
};

void RunFuzzKeys(const FuzzRun& run);
