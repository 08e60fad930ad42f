#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The source the page offers beside the program, as the GPL asks: the tracked and new files
# of the work tree when it is a git tree, else the source tree without builds and npm's modules.
#   pack_source.sh SOURCE_DIR OUT.tar.gz
set -euo pipefail
SOURCE=$1
OUT=$2
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$SOURCE" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
    tar --null --no-recursion --transform 's,^,veldran/,' -czf "$OUT.part" -T -)
else
  tar -C "$SOURCE" --exclude='./build*' --exclude='./node_modules' --exclude='./dist' \
    --transform 's,^\.,veldran,' -czf "$OUT.part" .
fi
mv "$OUT.part" "$OUT"
