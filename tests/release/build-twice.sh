#!/usr/bin/env bash
# Builds the Debian package and the Windows download twice, with
# scripts/package.sh, from two copies of this tree in folders of different
# names and depths, one after the other, with a different time zone and
# umask, and checks that each pair is byte for byte the same; on a difference
# diffoscope shows where. Then checks the first build's artefacts
# (check-release.sh). Prints the sha256 of all four.
# Usage: build-twice.sh [SMOKE_DRIVER.exe]   (passed on to check-release.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
driver=${1:+$(cd "$(dirname "$1")" && pwd)/$(basename "$1")}

fail() { echo "build twice FAILED: $*" >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH

work=$(mktemp -d /tmp/tovrel-twice.XXXXXX)
trap 'rm -rf "$work"' EXIT
first=$work/a/tovrel
second=$work/second-build/elsewhere/Tovrel-source
# The tree as it stands, committed or not, without what git ignores.
for dir in "$first" "$second"; do
  mkdir -p "$dir"
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$dir"
done

build() {
  local dir=$1 zone=$2 mask=$3
  echo "building in $dir (TZ=$zone, umask $mask)"
  (cd "$dir" && umask "$mask" && TZ=$zone bash scripts/package.sh >"$dir.log" 2>&1) ||
    fail "scripts/package.sh in $dir: $(tail -n 20 "$dir.log")"
}
build "$first" UTC 022
build "$second" Asia/Shanghai 002

differences=()
for pattern in "build-package/tovrel_*.deb" "build-package-win32/Tovrel-*-win32.zip"; do
  # shellcheck disable=SC2206
  a=($first/$pattern) b=($second/$pattern)
  [ -f "${a[0]}" ] && [ -f "${b[0]}" ] || fail "no $pattern in both builds"
  [ "$(basename "${a[0]}")" = "$(basename "${b[0]}")" ] || fail "the builds named it differently: ${a[0]} and ${b[0]}"
  sha256sum "${a[0]}" "${b[0]}" | sed "s|$work/||"
  cmp -s "${a[0]}" "${b[0]}" || differences+=("${a[0]}" "${b[0]}")
done
if [ ${#differences[@]} -gt 0 ]; then
  if ! command -v diffoscope >/dev/null; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y \
      --no-install-recommends diffoscope-minimal >/dev/null 2>&1 || true
  fi
  for ((i = 0; i < ${#differences[@]}; i += 2)); do
    echo "differs: $(basename "${differences[i]}")" >&2
    command -v diffoscope >/dev/null && diffoscope "${differences[i]}" "${differences[i + 1]}" >&2 || true
  done
  fail "two builds of the same tree differ"
fi
echo "two builds in different folders gave the same bytes"

bash tests/release/check-release.sh "$first"/build-package/tovrel_*.deb \
  "$first"/build-package-win32/Tovrel-*-win32.zip "$first/build-package-win32/generated/TovrelList.gbk" ${driver:+"$driver"}
