// SPDX-License-Identifier: GPL-2.0-or-later
#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::string Made;

// At the end of a fuzzing run, not after a failure, whose files may tell what happened.
void RemoveMade() {
  std::error_code error;
  std::filesystem::remove_all(Made, error);
}

}  // namespace

void FuzzFailure(const std::string& message) {
  std::fprintf(stderr, "veldran fuzz failure: %s\n", message.c_str());
  std::abort();
}

std::string FuzzDirectory() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path base = std::filesystem::is_directory(memory, error)
                                         ? memory
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "veldran-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("no directory for the fuzzer's files");
  if (Made.empty()) std::atexit(RemoveMade);
  Made = pattern;
  return pattern;
}
