#!/usr/bin/env bash
# Builds Tovrel.exe, the 32-bit Windows program, into build-win32/ with
# Debian's mingw-w64; installs what it needs with apt-get first. The result is
# a single static executable that runs on Windows without further DLLs.
# Usage: scripts/build-windows.sh [BUILD_DIR]   (TOVREL_BUILD_TESTS=ON builds
# the test programs too)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-win32}
bash scripts/install-deps.sh windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTOVREL_BUILD_TESTS="${TOVREL_BUILD_TESTS:-OFF}"
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)"
echo "built $build/Tovrel.exe"
