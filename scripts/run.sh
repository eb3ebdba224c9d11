#!/usr/bin/env bash
# Installs what the program needs, builds it, and starts its window in the
# directory this script was started from: the program keeps its working copy
# of the cheat list (TovrelList.txt) there while it runs, and removes it when
# the window is closed.
set -euo pipefail
start_dir=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
bash scripts/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_BUILD_TESTS=OFF
# Everything, not the window alone: `cmake --install build-run` (README)
# installs tovrel-cli and the manual pages too.
cmake --build build-run -j"$(nproc 2>/dev/null || echo 2)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show the window on. Start it on a desktop, or under a" >&2
  echo "virtual display (Debian package xvfb): xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
cd "$start_dir"
exec "$repo/build-run/tovrel" "$@"
