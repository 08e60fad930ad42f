#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Each folder of the program may include only the folders before it in LAYERS (the layers
# below it); prints every include that reaches up and fails if there is one.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
LAYERS=(pc screen calc calculators templates files help shell hosts)

rank() {
  local i
  for i in "${!LAYERS[@]}"; do
    if [ "${LAYERS[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

upward=0
for layer in "${LAYERS[@]}"; do
  [ -d "$ROOT/$layer" ] || continue
  own=$(rank "$layer")
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    if [ "$(rank "$included")" -gt "$own" ]; then
      echo "${file#"$ROOT"/} includes $included/, a layer above $layer/"
      upward=1
    fi
  done < <(grep -rHE '^#include "[a-z_]+/' "$ROOT/$layer" --include='*.cpp' --include='*.h' || true)
done
if [ "$upward" -eq 0 ]; then echo "every layer includes only those below it"; fi
exit "$upward"
