#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# idle_measure.sh VELDRAN [SECONDS]: starts the window program VELDRAN in an empty directory
# on its own X display (a new Xvfb), lets it sit on the main menu and then on the dish page
# for SECONDS (default 10) each (and saves the dish design there to be sure that the keys
# reached it), and prints what it cost while nobody typed:
#   menu_cpu_percent, page_cpu_percent   CPU time of all its threads, in % of one core
#   menu_wakeups_per_s, page_wakeups_per_s   voluntary context switches of all its threads
#   peak_rss_kb                          its peak resident memory (VmHWM)
#   threads                              its threads at the end
# On X11 the program sends its picture to the display itself. Installs Xvfb and xdotool
# when they are missing, as scripts/deps.sh installs every package.
set -euo pipefail

VELDRAN=$(realpath "${1:?usage: idle_measure.sh VELDRAN [SECONDS]}")
SECONDS_EACH=${2:-10}

source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../scripts/deps.sh"
VELDRAN_PACKAGES+=(xvfb xdotool)

WORK=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""
finish() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap finish EXIT

# Nanoseconds on a CPU and voluntary switches, summed over the threads of process $1.
cpu_ns() {
  local sum=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ < "$t" 2>/dev/null && sum=$((sum + ns))
  done
  echo "$sum"
}
switches() {
  local sum=0 t n
  for t in /proc/"$1"/task/*/status; do
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t" 2>/dev/null) && sum=$((sum + ${n:-0}))
  done
  echo "$sum"
}

# Prints "<cpu percent> <wake-ups per second>" of the process over SECONDS_EACH seconds.
sample() {
  local ns0 sw0 t0 ns1 sw1 t1
  ns0=$(cpu_ns "$1"); sw0=$(switches "$1"); t0=$(date +%s%N)
  sleep "$SECONDS_EACH"
  ns1=$(cpu_ns "$1"); sw1=$(switches "$1"); t1=$(date +%s%N)
  awk -v ns=$((ns1 - ns0)) -v sw=$((sw1 - sw0)) -v t=$((t1 - t0)) \
    'BEGIN { printf "%.3f %.2f\n", 100 * ns / t, sw / (t / 1e9) }'
}

veldran_install_deps >&2  # the figures alone go to standard output
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 50); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
[ -s "$WORK/display" ] || { echo "idle_measure: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"

mkdir "$WORK/run"
(cd "$WORK/run" && exec "$VELDRAN" >"$WORK/veldran.log" 2>&1) &
PROGRAM_PID=$!
WINDOW=""
for _ in $(seq 50); do
  WINDOW=$(xdotool search --pid "$PROGRAM_PID" 2>/dev/null | head -n1 || true)
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
[ -n "$WINDOW" ] || { echo "idle_measure: no window appeared" >&2; cat "$WORK/veldran.log" >&2; exit 1; }
# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$WINDOW" 20 20
sleep 1

read -r menu_cpu menu_wakeups < <(sample "$PROGRAM_PID")
xdotool key 1
sleep 1
read -r page_cpu page_wakeups < <(sample "$PROGRAM_PID")

# F3 on the dish page writes its design file: proof that the keys reached the program.
xdotool key F3
for _ in $(seq 50); do
  [ -e "$WORK/run/DISHHORN.001" ] && break
  sleep 0.1
done
[ -e "$WORK/run/DISHHORN.001" ] || { echo "idle_measure: the dish page did not open" >&2; exit 1; }

echo "menu_cpu_percent $menu_cpu"
echo "menu_wakeups_per_s $menu_wakeups"
echo "page_cpu_percent $page_cpu"
echo "page_wakeups_per_s $page_wakeups"
echo "peak_rss_kb $(awk '/^VmHWM/ {print $2}' /proc/"$PROGRAM_PID"/status)"
echo "threads $(awk '/^Threads/ {print $2}' /proc/"$PROGRAM_PID"/status)"

xdotool key alt+x
for _ in $(seq 50); do
  kill -0 "$PROGRAM_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$PROGRAM_PID" 2>/dev/null; then
  echo "idle_measure: the program did not end on Alt+X" >&2
  exit 1
fi
wait "$PROGRAM_PID" || { echo "idle_measure: the program ended with an error" >&2; exit 1; }
PROGRAM_PID=""
