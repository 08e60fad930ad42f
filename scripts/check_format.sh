#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every tracked C++ file of the program, its tests, benchmarks, fuzz targets and
# tools is laid out as the tree's .clang-format says. Prints each file that differs, with the
# lines clang-format would change, and fails if there is one. `clang-format -i FILE` mends it.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FOLDERS=(pc screen calc calculators templates files help shell hosts tests bench fuzz tools)

mapfile -t files < <(cd "$ROOT" && git ls-files -- "${FOLDERS[@]/%//*.cpp}" "${FOLDERS[@]/%//*.h}")
if [ "${#files[@]}" -eq 0 ]; then
  echo "check_format: no tracked C++ files found under $ROOT" >&2
  exit 1
fi
(cd "$ROOT" && clang-format --dry-run --Werror "${files[@]}")
echo "${#files[@]} C++ files laid out as .clang-format says"
