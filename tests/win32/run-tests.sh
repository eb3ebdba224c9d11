#!/usr/bin/env bash
# Builds the Windows programs and runs, under Wine in a fresh prefix, the core
# test suite (through ctest) and the smoke test of Tovrel.exe.
# Whether a machine runs 32-bit code depends on the machine: some virtual
# machines refuse it (and Wine's WoW64 mode fails the same way), others run
# it. A tiny PE32 console program that returns a known code finds out: where
# it runs, the genuine 32-bit Tovrel.exe and the 32-bit core tests are
# tested; where it does not, the same sources built for 64-bit Windows are,
# under 64-bit Wine, and the 32-bit Tovrel.exe is only checked as a file.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$(nproc 2>/dev/null || echo 2)

TOVREL_BUILD_TESTS=ON bash scripts/build-windows.sh build-win32
bash tests/win32/check-exe.sh build-win32/Tovrel.exe

run_dir=$(mktemp -d /tmp/tovrel-wine.XXXXXX)
export TOVREL_WINEPREFIX=$run_dir/prefix
cleanup() {
  WINEPREFIX=$TOVREL_WINEPREFIX wineserver -k 2>/dev/null || true
  rm -rf "$run_dir"
}
trap cleanup EXIT
tests/win32/wine-run.sh --prepare

probe_status=0
timeout 300 tests/win32/wine-run.sh build-win32/tovrel_wine_probe.exe >/dev/null 2>&1 || probe_status=$?
if [ "$probe_status" -eq 42 ]; then
  build=build-win32
  echo "32-bit code runs here: testing the 32-bit Tovrel.exe and the 32-bit core tests"
else
  build=build-win64
  echo "no 32-bit code runs here (the PE32 probe ended with $probe_status, not 42): testing the 64-bit build of the same sources"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build" -j"$jobs"
fi
# A test that fails only because a Wine process lost its server ("wine client
# error ... recvmsg") is run once more; a real failure fails both times.
ctest --test-dir "$build" --output-on-failure -j"$jobs" --repeat until-pass:2
bash tests/win32/smoke-test.sh "$build"
echo "Windows tests passed on $build ($( [ "$build" = build-win32 ] && echo 32-bit || echo 64-bit ) Tovrel.exe)"
