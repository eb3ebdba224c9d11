#!/usr/bin/env bash
# The README's way to install without a package, as a newcomer follows it:
# `bash scripts/run.sh` builds build-run/ (here without a display, so it stops
# after the build and says so), then `cmake --install build-run --prefix P`
# must put every program, manual page and desktop file under P.
set -euo pipefail
cd "$(dirname "$0")/../.."
fail() { echo "README install test FAILED: $*" >&2; exit 1; }
prefix=$(mktemp -d /tmp/tovrel-readme-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash scripts/run.sh >"$prefix.log" 2>&1 || status=$?
grep -q "No display to show the window on" "$prefix.log" || fail "scripts/run.sh did not build and stop: $(tail -n 5 "$prefix.log")"
[ "$status" -eq 1 ] || fail "scripts/run.sh without a display ended with $status"
rm -f "$prefix.log"

cmake --install build-run --prefix "$prefix" >/dev/null || fail "cmake --install build-run failed"
for file in bin/tovrel bin/tovrel-cli share/man/man1/tovrel.1.gz share/man/man1/tovrel-cli.1.gz \
            share/applications/tovrel.desktop share/icons/hicolor/48x48/apps/tovrel.png \
            share/metainfo/org.tovrel.tovrel.metainfo.xml share/doc/tovrel/changelog.gz; do
  [ -f "$prefix/$file" ] || fail "cmake --install did not install $file"
done
"$prefix/bin/tovrel-cli" --help >/dev/null || fail "the installed tovrel-cli does not run"
echo "README install: scripts/run.sh then cmake --install build-run installed every file"
