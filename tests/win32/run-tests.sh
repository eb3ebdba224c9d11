#!/usr/bin/env bash
# Builds the Windows programs and runs, under Wine in a fresh prefix, the core
# test suite (through ctest) and the smoke test of Tovrel.exe.
# Wine runs the 32-bit build where this machine can execute 32-bit code. Some
# virtual machines' kernels refuse every 32-bit program; there the same
# sources are built for 64-bit Windows and tested under 64-bit Wine, and the
# 32-bit Tovrel.exe is still built (in build-win32/).
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc 2>/dev/null || echo 2)

TOVREL_BUILD_TESTS=ON bash scripts/build-windows.sh build-win32
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  build=build-win32
else
  echo "This machine cannot run 32-bit programs: testing the 64-bit build of the same sources." >&2
  build=build-win64
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" -j"$jobs"
fi

run_dir=$(mktemp -d /tmp/tovrel-wine.XXXXXX)
export TOVREL_WINEPREFIX=$run_dir/prefix
cleanup() {
  WINEPREFIX=$TOVREL_WINEPREFIX wineserver -k 2>/dev/null || true
  rm -rf "$run_dir"
}
trap cleanup EXIT
tests/win32/wine-run.sh --prepare
ctest --test-dir "$build" --output-on-failure -j"$jobs"
bash tests/win32/smoke-test.sh "$build"
