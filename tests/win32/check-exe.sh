#!/usr/bin/env bash
# Checks the 32-bit Tovrel.exe without running it: a PE32 GUI program for
# i386 that needs no DLL beyond those that come with Windows and carries a
# version resource and the cheat list as resource 132, byte for byte the
# build's document when one is given.
# Usage: tests/win32/check-exe.sh build-win32/Tovrel.exe [TovrelList.gbk]
set -euo pipefail
exe=$1
cheatlist=${2:-}
fail() { echo "check-exe: $exe: $*" >&2; exit 1; }
headers=$(i686-w64-mingw32-objdump -p "$exe" 2>/dev/null) || fail "not a 32-bit Windows program"

grep -q 'file format pei-i386' <<<"$headers" || fail "not a PE32 file for i386"
grep -Eq '^Subsystem[[:space:]]+0*2[[:space:]]' <<<"$headers" || fail "not a GUI program"
system_dlls='^(KERNEL32|USER32|GDI32|COMCTL32|COMDLG32|ADVAPI32|SHELL32|SHLWAPI|OLE32|OLEAUT32|msvcrt)\.dll$'
while read -r dll; do
  grep -Eiq "$system_dlls" <<<"$dll" || fail "needs $dll, which Windows does not provide"
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
i686-w64-mingw32-objdump -h "$exe" | grep -q '\.rsrc' || fail "has no resources"
resources=$(wrestool -l "$exe" 2>/dev/null) || fail "its resources cannot be read"
grep -q -- "--type=16 " <<<"$resources" || fail "has no version resource"
grep -q -- "--type='TXT' --name=132 " <<<"$resources" || fail "has no cheat list (resource TXT 132)"
if [ -n "$cheatlist" ]; then
  wrestool -x --raw --type=TXT --name=132 "$exe" 2>/dev/null | cmp -s - "$cheatlist" ||
    fail "its resource 132 is not the cheat list $cheatlist"
fi
echo "check-exe: $exe is a 32-bit Windows GUI program needing only system DLLs, with its version resource and cheat list"
