#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every tracked C++ file (the program's folders, tests, benchmarks, fuzz targets
# and tools) is laid out as the tree's .clang-format says, but for the files another program
# writes. Prints the lines clang-format would change and fails if there is one;
# `clang-format -i FILE` mends a file.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GENERATED=(pc/rom_font.cpp)  # written by tools/make_rom_font

mapfile -t files < <(cd "$ROOT" && git ls-files -- '*.cpp' '*.h' "${GENERATED[@]/#/:!}")
if [ "${#files[@]}" -eq 0 ]; then
  echo "check_format: no tracked C++ files found under $ROOT" >&2
  exit 1
fi
(cd "$ROOT" && clang-format --dry-run --Werror "${files[@]}")
echo "${#files[@]} C++ files laid out as .clang-format says"
