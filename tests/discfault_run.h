// SPDX-License-Identifier: GPL-2.0-or-later
// Runs of the whole program with disc faults armed at chosen keys: a key's faults are
// armed just before the key is given and disarmed once the program waits again, so they
// can only strike the file operations of that key. After every key the screen and the
// program's state are checked as in the random-key test, and both are kept for the test.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/dos.h"
#include "tests/monkey/monkey_checks.h"

struct DiscKey {
  std::string token;                // a veldran-headless key token
  std::optional<DosFaults> faults;  // armed for this key only
};

// What a load may change: every stored value and the integer settings taken from them.
struct DiscState {
  float values[41];
  int16_t veeAngleChoice, lengthChoice, currentWaveguide, foregroundStep, backgroundStep;
  bool operator==(const DiscState& other) const;
};
DiscState TakeDiscState();
std::ostream& operator<<(std::ostream& out, const DiscState& state);

// The program as it waits for a key: the first wait comes before the first key, wait i
// after key i.
struct DiscWait {
  std::string screen;  // RenderText
  DiscState state;
  std::map<std::string, std::string> files;  // the directory's files and their bytes
};

struct DiscRun {
  std::vector<DiscWait> waits;
  std::optional<MonkeyFailure> failure;  // the first check that failed, if any
  size_t failedAfterKey = 0;             // its key, counted from 1
};

struct DiscSetup {
  std::string directory;
  long long freeKiB = 1 << 20;
  std::optional<DosFaults> atStartUp;  // armed before the program starts
};

// Chooses the next key at each wait, from what the run has seen so far (the wait just
// recorded is the last); no key ends the run. It may also change the directory's files,
// as a user could between two keys.
using DiscScript = std::function<std::optional<DiscKey>(const DiscRun& run)>;

// Runs the program with the keys the script gives; it is stopped when the script gives no
// key, or at the first wait whose checks fail.
DiscRun RunWithDiscFaults(const DiscSetup& setup, const DiscScript& script);
// The same with a fixed list of keys, stopped at the wait after the last one.
DiscRun RunWithDiscFaults(const DiscSetup& setup, const std::vector<DiscKey>& keys);

// The files of a directory and their bytes.
std::map<std::string, std::string> DirectoryFiles(const std::string& directory);
