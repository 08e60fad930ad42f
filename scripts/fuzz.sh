#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the fuzz targets with clang++ and libFuzzer into build-fuzz/ and runs each for a
# bounded time from the seed corpus checked in under fuzz/corpus/.
#   scripts/fuzz.sh 60      about a minute per target (what CI runs)
#   scripts/fuzz.sh 3600    an hour per target
# Inputs found to fail are written to build-fuzz/findings/; the script then fails. The new
# inputs the fuzzer keeps stay in build-fuzz/corpus/ (copy good ones to fuzz/corpus/).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SECONDS_EACH=${1:-60}
source "$ROOT/scripts/deps.sh"
VELDRAN_PACKAGES+=(clang libclang-rt-14-dev)
veldran_install_deps

BUILD="$ROOT/build-fuzz"
cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD"

# A run ends through the destructors of the frames it leaves, so a leak is a finding. The
# program handles SIGFPE itself.
export ASAN_OPTIONS="handle_sigfpe=0:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Whole-program targets first (a run of the program per input), then the parsers alone.
TARGETS=(config fieldtext configlines texttoreal dosnames tokens options necoutput)
mkdir -p "$BUILD/findings"
status=0
table=()
for target in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz $target for ${SECONDS_EACH}s"
  result=ok
  # A script or a command line of a few hundred bytes reaches every rule; longer ones only
  # repeat them, and slowly.
  limits=()
  case $target in tokens|options) limits=(-max_len=256) ;; esac
  if ! "$BUILD/${target}_fuzzer" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=4096 "${limits[@]}" \
      -print_final_stats=1 -artifact_prefix="$BUILD/findings/${target}-" \
      "$corpus" "$ROOT/fuzz/corpus/$target" 2> "$BUILD/$target.log"; then
    status=1
    result=FAILED
    grep -E "veldran fuzz failure|ERROR|runtime error|SUMMARY" "$BUILD/$target.log" | head -20 || true
    echo "fuzz $target: failed; the input is in $BUILD/findings, the log in $BUILD/$target.log"
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD/$target.log" | tail -1)
  perSecond=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$BUILD/$target.log" | tail -1)
  table+=("$(printf '%-12s %12s %10s  %s' "$target" "${executions:-0}" "${perSecond:-0}" "$result")")
done
echo
printf '%-12s %12s %10s  %s\n' target executions "exec/s" result
printf '%s\n' "${table[@]}"
exit $status
