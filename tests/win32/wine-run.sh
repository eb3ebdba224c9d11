#!/usr/bin/env bash
# Runs a Windows program under Wine, in the prefix $TOVREL_WINEPREFIX (made on
# first use, with the ANSI and OEM code pages set to 936 so that the ANSI
# window functions take GBK), with Wine's debug output off.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]   or   wine-run.sh --prepare
# ctest uses it as the cross-compiling emulator.
set -euo pipefail
export WINEDEBUG=-all
export WINEPREFIX="${TOVREL_WINEPREFIX:-/tmp/tovrel-wine-$(id -u)}"

wine32=/usr/lib/wine/wine
wine64=/usr/lib/wine/wine64

# The loader for the program's machine type (the PE header's first field).
loader_for() {
  local pe machine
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
      local loader=$wine32
      [ -x "$wine64" ] && loader=$wine64
      "$loader" wineboot -i >/dev/null 2>&1
      for value in ACP OEMCP; do
        "$loader" reg add 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v "$value" /t REG_SZ /d 936 /f >/dev/null 2>&1
      done
      # The code page is read when a process starts: let the prefix's
      # services start again with it.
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
exec "$(loader_for "$1")" "$@"
