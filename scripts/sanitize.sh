#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the program and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any report of
# either sanitizer ends the test that made it, so the run is green only when it is clean.
#   scripts/sanitize.sh            build and test
#   scripts/sanitize.sh -R Config  only the tests ctest selects with -R
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/deps.sh"
veldran_install_deps

BUILD="$ROOT/build-asan"
# An integer division by zero traps on the processor like the floating-point faults, and
# the program turns the trap into its crash report (code 200), which the tests look for;
# the sanitizer's own check of it would stop the program before the trap.
SANITIZE="-fsanitize=address,undefined -fno-sanitize=integer-divide-by-zero"
SANITIZE+=" -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

# The tests need no window program (they link the window host's display-free logic alone).
# Warnings stay warnings here: the release and clang stages hold them as errors, and gcc 12's
# flow warnings see false overlaps in the sanitizers' instrumented string copies (-Wrestrict).
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDRAN_WINDOW=OFF \
  -DVELDRAN_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE"
cmake --build "$BUILD"

# The program's own SIGFPE handler turns arithmetic faults into its crash report; the
# sanitizer is told to leave that signal to it. Every run ends through the destructors of
# the frames it leaves, so a leak report is a real leak and fails the test (what a library
# keeps for the life of the process is listed in lsan.supp).
export ASAN_OPTIONS="handle_sigfpe=0:detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$BUILD" --output-on-failure --no-tests=error -j"$(nproc)" "$@"
