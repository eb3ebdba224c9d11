#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix $TOVREL_WINEPREFIX (made on
# first use), in a Chinese (PRC) locale so that Wine's ANSI code page is 936
# and the ANSI window functions take GBK, with Wine's debug output off.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]   or   wine-run.sh --prepare
# ctest uses it as the cross-compiling emulator.
set -euo pipefail
export WINEDEBUG=-all
export WINEPREFIX="${TOVREL_WINEPREFIX:-/tmp/tovrel-wine-$(id -u)}"
# Wine takes its code page from the C library's locale, so the locale must
# exist: it is compiled beside the prefix, and the system's stays untouched.
locales="$WINEPREFIX.locale"
in_locale() { env LOCPATH="$locales" LC_ALL=zh_CN.UTF-8 "$@"; }

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64

# The loader for the program's machine type (the PE header's first field);
# Wine's own programs (given as Windows paths) run with the prefix's loader.
loader_for() {
  local pe machine
  if [ ! -f "$1" ]; then
    if [ -x "$wine64" ]; then echo "$wine64"; else echo "$wine32"; fi
    return
  fi
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')
  if [ "$machine" = 8664 ]; then echo "$wine64"; else echo "$wine32"; fi
}

prepare_prefix() {
  [ -f "$WINEPREFIX/.tovrel-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.tovrel-ready" ]; then
      mkdir -p "$locales"
      localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
      local loader=$wine32
      [ -x "$wine64" ] && loader=$wine64
      in_locale "$loader" wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.tovrel-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}

if [ "${1:-}" = --prepare ]; then
  prepare_prefix
  exit 0
fi
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM.exe [ARGUMENT...] | --prepare" >&2; exit 2; }
prepare_prefix
exec env LOCPATH="$locales" LC_ALL=zh_CN.UTF-8 "$(loader_for "$1")" "$@"
