#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Each folder of the program may include only the folders of the layers before its own in
# LAYERS; folders of one layer (quoted together) do not include each other. Within hosts/,
# a host's folder includes only its own and the shared ones (HOST_SHARED), which include no
# host's. Prints every include that reaches up or sideways and fails if there is one.
#   scripts/check_layers.sh [TREE]   (default: the tree this script is in)
set -euo pipefail

ROOT=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
LAYERS=(pc screen calc "radiation nec" calculators patterns "templates files help" shell hosts)
HOST_SHARED=(common picture)

rank() {
  local i
  for i in "${!LAYERS[@]}"; do
    if [[ " ${LAYERS[$i]} " == *" $1 "* ]]; then echo "$i"; return; fi
  done
  echo -1
}

shared() { [[ " ${HOST_SHARED[*]} " == *" $1 "* ]]; }

upward=0
for layer in ${LAYERS[*]}; do
  [ -d "$ROOT/$layer" ] || continue
  own=$(rank "$layer")
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    if [ "$(rank "$included")" -gt "$own" ]; then
      echo "${file#"$ROOT"/} includes $included/, a layer above $layer/"
      upward=1
    elif [ "$(rank "$included")" -eq "$own" ] && [ "$included" != "$layer" ]; then
      echo "${file#"$ROOT"/} includes $included/, beside $layer/ in its layer"
      upward=1
    fi
  done < <(grep -rHE '^#include "[a-z_]+/' "$ROOT/$layer" --include='*.cpp' --include='*.h' || true)
done

if [ -d "$ROOT/hosts" ]; then
  while IFS= read -r line; do
    file=${line%%:*}
    relative=${file#"$ROOT"/hosts/}
    folder=${relative%%/*}
    included=$(sed -E 's/.*#include "hosts\/([a-z_]+)\/.*/\1/' <<<"$line")
    [ "$included" = "$folder" ] && continue
    if shared "$folder" && ! shared "$included"; then
      echo "${file#"$ROOT"/} includes hosts/$included/, a host, from the shared hosts/$folder/"
      upward=1
    elif ! shared "$included"; then
      echo "${file#"$ROOT"/} includes hosts/$included/, another host than hosts/$folder/"
      upward=1
    fi
  done < <(grep -rHE '^#include "hosts/[a-z_]+/' "$ROOT/hosts" --include='*.cpp' --include='*.h' || true)
fi
if [ "$upward" -eq 0 ]; then echo "every folder includes only the layers below its own"; fi
exit "$upward"
