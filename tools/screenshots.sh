#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Makes the pictures in docs/screenshots/ afresh with build/veldran-headless (built first
# when it is missing; VELDRAN_HEADLESS names another one): the main menu, three
# calculator pages, the pyramidal horn's pattern screen, the offset dish and the receive system, on a fixed
# clock and with the default inputs, so the same program always gives the same pictures.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HEADLESS=${VELDRAN_HEADLESS:-$ROOT/build/veldran-headless}
OUT="$ROOT/docs/screenshots"
CLOCK=2024-05-01T10:00:00

if [ -z "${VELDRAN_HEADLESS:-}" ] && [ ! -x "$HEADLESS" ]; then
  source "$ROOT/scripts/deps.sh"
  veldran_install_deps
  cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$ROOT/build" --target veldran-headless
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# NAME, then the keys that lead to the screen. An empty directory means no configuration
# file, and the Esc on the main menu clears its "missing" message without doing anything.
shot() {
  local name=$1
  shift
  mkdir "$WORK/$name"
  "$HEADLESS" --dir "$WORK/$name" --out "$WORK/$name" --clock "$CLOCK" Esc "$@" dump:shot Alt+X \
    >/dev/null
  cp "$WORK/$name/shot.png" "$OUT/$name.png"
  echo "$OUT/$name.png"
}

shot main-menu
shot dish 1
shot pyramidal-horn 4
shot helical 6
shot pattern 4 F4
# The offset dish of the dish page's F6 at its defaults (a 60 x 65 cm dish 57 mm deep).
shot offset-dish 1 F6
# The receive system of the default dish, with a sun noise of 22 dB typed as measured.
shot receive-system 9 F4 Up type:22.00 Enter

# The construction template of a conical horn of 20 dBi at 20 GHz, which fits on one page,
# rasterised at 75 dpi (pdftoppm, from poppler-utils).
mkdir "$WORK/template"
"$HEADLESS" --dir "$WORK/template" --out "$WORK/template" --clock "$CLOCK" Esc 5 Home Space \
  type:20.000 Enter template:conical Alt+X >/dev/null
pdftoppm -png -r 75 -f 1 -l 1 -singlefile "$WORK/template/conical.pdf" "$OUT/conical-horn-template"
echo "$OUT/conical-horn-template.png"

# The winding former of a helix at 5 GHz (a right-hand helix: the turns rise to the right),
# and a panel of a 20 dBi pyramidal horn at 10.368 GHz, each whole on its own page.
template_page() {
  local name=$1 page=$2
  shift 2
  "$HEADLESS" --dir "$WORK/template" --out "$WORK/template" --clock "$CLOCK" Esc "$@" \
    template:"$name" Alt+X >/dev/null
  pdftoppm -png -r 75 -f "$page" -l "$page" -singlefile "$WORK/template/$name.pdf" \
    "$OUT/$name-template"
  echo "$OUT/$name-template.png"
}
template_page helix-former 2 6 Home Space type:5.000 Enter
template_page pyramidal-panel 2 4 Home Space type:10.368 Enter
# The offset dish's feed-mount sheet: the section, the tapes and the protractor on one page.
template_page offset-dish-feed-mount 2 1 F6
