#!/usr/bin/env bash
# Starts the window on a virtual display (Xvfb), searches for 魂斗罗, clicks
# the first title, and saves a picture of the window.
# Usage: scripts/screenshot.sh [OUTPUT.png]   (default: docs/screenshot.png)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
output=$(realpath -m "${1:-$repo/docs/screenshot.png}")
cd "$repo"
bash scripts/install-deps.sh screenshot
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-run -j"$(nproc 2>/dev/null || echo 2)" --target tovrel >/dev/null

# The program writes its working copy into its current directory: give it one
# of its own, and remove that directory, Xvfb and the program at the end.
workdir=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$workdir/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

(cd "$workdir" && exec "$repo/build-run/tovrel") &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tovrel$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5

xdotool type --delay 50 '魂斗罗'
xdotool key Return
sleep 0.5

# The first row of the list: the list starts 42 of the window's 329 vertical
# dialog units down; the column header and half a row are about 12 more.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH * 40 / 480)) $((HEIGHT * 54 / 329 + 10)) click 1
sleep 1

mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "Saved $output"
