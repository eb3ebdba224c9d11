#!/usr/bin/env bash
# Renders tovrel.svg to the PNG sizes that the window, the desktop and the
# Windows icon group use. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tovrel.svg -o "tovrel-$size.png"
done
