#!/usr/bin/env bash
# The Debian package as a user gets it: builds it with cpack in BUILD_DIR,
# checks it with lintian (no error or warning) and its metainfo with
# appstreamcli, installs it with apt-get, runs the installed tovrel-cli in a
# fresh directory, starts the installed window, checks that desktop menus
# find the entry and its icon and that both manual pages render cleanly, then
# removes the package again.
# Usage: install-test.sh BUILD_DIR   (as root, or with sudo)
set -euo pipefail
build=$(cd "$1" && pwd)

fail() { echo "package test FAILED: $*" >&2; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get() { DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 -y "$@"; }

# Installing and removing must not touch a copy the machine already had.
if dpkg-query -W -f='${Status}' tovrel 2>/dev/null | grep -q "install ok installed"; then
  fail "a tovrel package is installed already; this test would replace it and then remove it"
fi

rm -f "$build"/tovrel_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || fail "cpack: $(tail -n 5 "$build/cpack.log")"
debs=("$build"/tovrel_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no tovrel_<version>_<arch>.deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# lintian refuses nothing as root but says so; its findings are what counts.
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
if grep -q '^[EW]: ' <<<"$lintian_out"; then
  fail "lintian: $lintian_out"
fi
echo "lintian: no error or warning"

work=$(mktemp -d /tmp/tovrel-package.XXXXXX)
installed=
cleanup() {
  [ -n "$installed" ] && apt_get purge tovrel >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

apt_get install "$deb" >"$work/apt.log" 2>&1 || fail "apt-get install: $(tail -n 5 "$work/apt.log")"
installed=yes
echo "installed with apt-get"

# tovrel-cli in a fresh directory: the rows of 魂斗罗 on standard output (a row
# may hold it in another name, as 水上魂斗罗 does), their count on standard error,
# exit 0, and no working copy left behind.
mkdir "$work/run"
status=0
(cd "$work/run" && LC_ALL=C.UTF-8 /usr/bin/tovrel-cli find 魂斗罗 >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 0 ] || fail "tovrel-cli find 魂斗罗 exited with $status: $(cat "$work/err")"
rows=$(wc -l <"$work/out")
[ "$rows" -gt 0 ] || fail "tovrel-cli find 魂斗罗 printed no rows"
grep -qv '^[0-9][0-9][0-9]\.《.*魂斗罗' "$work/out" && fail "a row without 魂斗罗 in its title line: $(cat "$work/out")"
[ "$(cat "$work/err")" = "共找到 $rows 项结果" ] || fail "the count on standard error: $(cat "$work/err")"
[ -z "$(ls -A "$work/run")" ] || fail "tovrel-cli left files behind: $(ls -A "$work/run")"
echo "tovrel-cli find 魂斗罗: $rows rows, counted, exit 0, nothing left behind"

# The installed window starts with the libraries the package depends on: on
# Qt's invisible platform it writes its working copy and keeps running until
# it is stopped.
mkdir "$work/window"
status=0
(cd "$work/window" && QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/tovrel >"$work/window.log" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "tovrel ended with $status before it was stopped: $(tail -n 5 "$work/window.log")"
[ -f "$work/window/TovrelList.txt" ] || fail "tovrel wrote no working copy"
echo "tovrel starts and runs"

# Where desktop menus look: the entry in applications/, its program on the
# PATH, its icon in the hicolor theme.
entry=/usr/share/applications/tovrel.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$(command -v "${exec_line%% *}")" = /usr/bin/tovrel ] || fail "the entry runs '$exec_line', not /usr/bin/tovrel"
icon=$(sed -n 's/^Icon=//p' "$entry")
for file in /usr/share/icons/hicolor/48x48/apps/"$icon".png /usr/share/icons/hicolor/scalable/apps/"$icon".svg; do
  [ -f "$file" ] || fail "no icon $file for Icon=$icon"
done
echo "desktop entry and icon in place"

metainfo=/usr/share/metainfo/org.tovrel.tovrel.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream" 2>&1 || fail "appstreamcli: $(cat "$work/appstream")"
grep -q 'Validation was successful\.$' "$work/appstream" || fail "appstreamcli: $(cat "$work/appstream")"
echo "metainfo: appstreamcli validate clean"

# Each manual page is found by its name and renders without a warning.
for page in tovrel tovrel-cli; do
  path=$(man -w "$page") || fail "man finds no page $page"
  [ "$path" = "/usr/share/man/man1/$page.1.gz" ] || fail "man finds $page at $path"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$path" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the page $page: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    zgrep -q "^\.SH \"\\?$section\"\\?$" "$path" || fail "the page $page has no section $section"
  done
done
echo "manual pages: found, complete, no warnings"

apt_get purge tovrel >"$work/apt.log" 2>&1 || fail "apt-get purge: $(tail -n 5 "$work/apt.log")"
installed=
for file in /usr/bin/tovrel /usr/bin/tovrel-cli "$entry" "$metainfo"; do
  [ ! -e "$file" ] || fail "$file is still there after removal"
done
echo "removed again; package test passed"
