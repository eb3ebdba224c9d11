#!/usr/bin/env bash
# Prints the window's accessibility tree as a screen reader sees it through
# AT-SPI: starts tovrel on a display of its own (Xvfb) with its own session
# bus and accessibility bus, searches for 魂斗罗, tabs to the list, moves to
# the second title with the Down key, and dumps the tree
# (scripts/accessibility-tree.py). Builds into build-run/ first.
# Usage: scripts/accessibility-dump.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh accessibility
cmake -S . -B build-run -DTOVREL_BUILD_TESTS=OFF >/dev/null
cmake --build build-run -j"$(nproc 2>/dev/null || echo 2)" --target tovrel >/dev/null

work=$(mktemp -d /tmp/tovrel-a11y.XXXXXX)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# A display of our own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 80); do [ -s "$work/display" ] && break; sleep 0.25; done
export DISPLAY=:$(head -n1 "$work/display")
cat >"$work/session.sh" <<'SESSION'
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
(cd "$WORK" && exec "$TOVREL") &
program=$!
trap 'kill "$program" "$launcher" 2>/dev/null || true' EXIT
for _ in $(seq 80); do xdotool search --name '^Tovrel$' >/dev/null 2>&1 && break; sleep 0.25; done
window=$(xdotool search --name '^Tovrel$' | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 50 '魂斗罗'
xdotool key Return
sleep 0.5
xdotool key Tab Tab Down
sleep 0.5
/usr/bin/python3 "$TREE" --wait 30
SESSION
WORK=$work TOVREL=$PWD/build-run/tovrel TREE=$PWD/scripts/accessibility-tree.py \
  dbus-run-session -- bash "$work/session.sh"
