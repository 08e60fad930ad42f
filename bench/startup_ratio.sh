#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The start-up of veldran-headless to the main menu and a normal end (Alt+X, with its final
# dump), against the same program printing its --help, in one hyperfine run: both medians in
# ms and their ratio, one "key value" line each.
#   startup_ratio.sh VELDRAN_HEADLESS [RUNS]
set -euo pipefail

PROGRAM=$1
RUNS=${2:-31}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

hyperfine --style none --shell=none --warmup 5 --runs "$RUNS" --export-csv "$WORK/times.csv" \
  "$PROGRAM --dir $WORK --out $WORK --clock 2024-05-01T10:00:00 Alt+X" \
  "$PROGRAM --help" >/dev/null 2>"$WORK/warnings" || { cat "$WORK/warnings" >&2; exit 1; }
awk -F, 'NR == 2 { run = $4 } NR == 3 { help = $4 } END {
  printf "startup_ms %.2f\nhelp_ms %.2f\nratio %.2f\n", run * 1000, help * 1000, run / help }' \
  "$WORK/times.csv"
