// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into veldran-headless by the tests: the Nth call of rename() (N from
// VELDRAN_TEST_SIGNAL_AT_RENAME) first sends the process the signal VELDRAN_TEST_SIGNAL, so
// that a test can see what a signal at each step of a set of renames leaves.
#include <dlfcn.h>

#include <csignal>
#include <cstdlib>

namespace {

int Calls = 0;

int FromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : 0;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  if (++Calls == FromEnvironment("VELDRAN_TEST_SIGNAL_AT_RENAME"))
    std::raise(FromEnvironment("VELDRAN_TEST_SIGNAL"));
  return real(from, to);
}
