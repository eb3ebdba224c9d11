#!/usr/bin/env bash
# Fuzzes each fuzz target with libFuzzer for a bounded time, starting from its
# checked-in seed corpus (tests/fuzz/corpus/<name>/, which stays as it is).
# Usage: scripts/fuzz.sh [seconds per target, 60 by default] [target...]
# Builds with clang in build-fuzz/; a failing input is kept there as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(LineReader GbkSearch DialogRun)
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed, so nothing is fuzzed" >&2
  exit 0
fi

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_FUZZ=ON \
  -DTOVREL_BUILD_QT=OFF -DTOVREL_BUILD_TESTS=ON
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/tovrel_fuzz_}"
for name in "${targets[@]}"; do
  found=$(mktemp -d)
  echo "fuzz.sh: $name for ${seconds}s"
  build-fuzz/tests/fuzz/tovrel_fuzz_"$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$found" "tests/fuzz/corpus/$name"
  rm -rf "$found"
done
