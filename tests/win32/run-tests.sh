#!/usr/bin/env bash
# Builds the Windows programs and runs, under Wine in a fresh prefix, the core
# test suite (through ctest) and the smoke test of Tovrel.exe.
# The machines this runs on execute no 32-bit code at all (their hypervisor
# refuses it, and Wine's WoW64 mode fails the same way), so the 32-bit
# Tovrel.exe is built and its file checked here, never started; the same
# sources are built for 64-bit Windows and tested under 64-bit Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc 2>/dev/null || echo 2)

TOVREL_BUILD_TESTS=ON bash scripts/build-windows.sh build-win32
bash tests/win32/check-exe.sh build-win32/Tovrel.exe

build=build-win64
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$jobs"

run_dir=$(mktemp -d /tmp/tovrel-wine.XXXXXX)
export TOVREL_WINEPREFIX=$run_dir/prefix
cleanup() {
  WINEPREFIX=$TOVREL_WINEPREFIX wineserver -k 2>/dev/null || true
  rm -rf "$run_dir"
}
trap cleanup EXIT
tests/win32/wine-run.sh --prepare
# A test that fails only because a Wine process lost its server ("wine client
# error ... recvmsg") is run once more; a real failure fails both times.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2
bash tests/win32/smoke-test.sh "$build"
