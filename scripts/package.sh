#!/usr/bin/env bash
# Builds what is handed out, installing what it needs with apt-get first:
#   build-package/tovrel_<version>_<arch>.deb         the Debian package
#   build-package-win32/Tovrel-<version>-win32.zip    the Windows download
# (both without the tests). Install the package with:
#   sudo apt-get install ./build-package/tovrel_*.deb
# Both are dated by the last commit (or by SOURCE_DATE_EPOCH when it is set),
# so two builds of one commit give the same bytes wherever they run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
# cpack writes the package's members with the modes the umask gives them.
umask 022
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_BUILD_TESTS=OFF
cmake --build build-package -j"$jobs"
rm -f build-package/tovrel_*.deb
(cd build-package && cpack -G DEB)

cmake -S . -B build-package-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTOVREL_BUILD_TESTS=OFF
cmake --build build-package-win32 -j"$jobs" --target download_zip
ls build-package/tovrel_*.deb build-package-win32/Tovrel-*-win32.zip
