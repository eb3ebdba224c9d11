#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tovrel need.
# Usage: scripts/install-deps.sh run|test
# Runs apt-get as root, or through sudo otherwise; skips it when all is there.
set -euo pipefail

packages=(cmake g++ make python3 libgtest-dev)
case "${1:-test}" in
  run) ;;
  test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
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
