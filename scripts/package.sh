#!/usr/bin/env bash
# Builds the Debian package tovrel_<version>_<arch>.deb in build-package/
# (without the tests), installing what it needs with apt-get first.
# Install it with: sudo apt-get install ./build-package/tovrel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_BUILD_TESTS=OFF
cmake --build build-package -j"$(nproc 2>/dev/null || echo 2)"
(cd build-package && cpack -G DEB)
