#!/usr/bin/env bash
# Installs what the program needs, builds it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_BUILD_TESTS=OFF
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target tovrel-cli
./build/tovrel-cli list "$@"
