#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tovrel need.
# Usage: scripts/install-deps.sh run|test|screenshot
# Runs apt-get as root, or through sudo otherwise; skips it when all is there.
set -euo pipefail

# qt6-base-dev: the window (Qt 6 Widgets); fonts-noto-cjk: a Simplified
# Chinese font, without which Chinese text shows as boxes.
packages=(cmake g++ make python3 libgtest-dev qt6-base-dev fonts-noto-cjk)
case "${1:-test}" in
  run) ;;
  test) ;;
  # scripts/screenshot.sh: a virtual display, input and a screen grabber.
  screenshot) packages+=(xvfb xdotool imagemagick) ;;
  *) echo "usage: $0 run|test|screenshot" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
