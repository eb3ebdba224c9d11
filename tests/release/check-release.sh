#!/usr/bin/env bash
# Checks what one build hands out, the Debian package and the Windows download:
# - the version: project() in CMakeLists.txt is the only place it is written,
#   and the package, tovrel-cli --version, both manual pages' footers, the
#   package's changelog, the AppStream release, the zip's name, its 说明.txt
#   and Tovrel.exe's version resource (numbers and strings) all say it; the
#   changelog, the release and the footers carry the build's date;
# - the licence: LICENSE in the zip, the package's copyright file in Debian's
#   machine-readable format with the same licence text, the metainfo's
#   licences;
# - the zip: Tovrel.exe, 说明.txt (GBK, CR LF) and LICENSE, names readable in
#   GBK and UTF-8; the program a PE32 GUI program for i386 needing only
#   Windows' DLLs, carrying the cheat list (check-exe.sh) and its version
#   resource; started under Wine (the smoke test) where the machine runs
#   32-bit code, which needs the 32-bit smoke driver.
# Usage: check-release.sh DEB ZIP CHEATLIST.gbk [SMOKE_DRIVER.exe]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 DEB ZIP CHEATLIST.gbk [SMOKE_DRIVER.exe]" >&2; exit 2; }
deb=$(realpath "$1") zip=$(realpath "$2") cheatlist=$(realpath "$3") driver=${4:+$(realpath "$4")}
cd "$(dirname "$0")/../.."
here=tests/release

fail() { echo "release check FAILED: $*" >&2; exit 1; }
expect() { [ "$2" = "$3" ] || fail "$1: '$2', expected '$3'"; }
work=$(mktemp -d /tmp/tovrel-release.XXXXXX)
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^project(Tovrel VERSION \([0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
day=$(date -u -d "@$epoch" +%F)
IFS=. read -r -a numbers <<<"$version"
while [ ${#numbers[@]} -lt 4 ]; do numbers+=(0); done
four=$(IFS=.; echo "${numbers[*]}")
copyright=$(grep -m1 '^Copyright ' LICENSE)
echo "version $version of $day"

# The package.
expect "the package's name" "$(dpkg-deb -f "$deb" Package)" tovrel
expect "the package's version" "$(dpkg-deb -f "$deb" Version)" "$version"
dpkg-deb -x "$deb" "$work/deb"
usr=$work/deb/usr
expect "tovrel-cli --version" "$("$usr/bin/tovrel-cli" --version)" "tovrel-cli $version"
for page in tovrel tovrel-cli; do
  expect "the footer of $page(1)" "$(zcat "$usr/share/man/man1/$page.1.gz" | grep '^\.TH ')" \
    ".TH ${page^^} 1 \"$day\" \"Tovrel $version\" \"User Commands\""
done
doc=$usr/share/doc/tovrel
expect "the changelog's newest entry" "$(zcat "$doc/changelog.gz" | head -n 1)" "tovrel ($version) unstable; urgency=medium"
expect "the changelog's newest date" "$(zcat "$doc/changelog.gz" | grep -m1 '^ -- ' | sed 's/.*>  //')" \
  "$(LC_ALL=C date -u -R -d "@$epoch")"
python3 - "$usr/share/metainfo/org.tovrel.tovrel.metainfo.xml" "$version" "$day" <<'PY' || fail "the metainfo"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
release = root.find("releases/release")
found = {"release": (release.get("version"), release.get("date")),
         "project_license": root.findtext("project_license"),
         "metadata_license": root.findtext("metadata_license")}
wanted = {"release": (sys.argv[2], sys.argv[3]), "project_license": "MIT", "metadata_license": "MIT"}
if found != wanted:
    sys.exit(f"metainfo: {found}, expected {wanted}")
PY
# Debian's machine-readable format, every file under the licence whose text
# is LICENSE's from its permission notice on.
expect "the copyright file's format" "$(head -n 1 "$doc/copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
grep -qx 'Files: \*' "$doc/copyright" || fail "the copyright file covers no 'Files: *'"
expect "the licence of every file" "$(grep -A2 -x 'Files: \*' "$doc/copyright" | sed -n 's/^License: //p')" Expat
expect "the copyright of every file" "$(grep -A1 -x 'Files: \*' "$doc/copyright" | sed -n 's/^Copyright: //p')" \
  "${copyright#Copyright (c) }"
awk 'BEGIN { RS = "" } /^License: Expat\n/ { print }' "$doc/copyright" | sed '1d;s/^ //;s/^\.$//' >"$work/expat"
sed -n '/^Permission is hereby granted/,$p' LICENSE >"$work/license"
cmp -s "$work/expat" "$work/license" || fail "the copyright file's licence text is not LICENSE's: $(diff "$work/license" "$work/expat")"
echo "package: version, tovrel-cli --version, manual pages, changelog, metainfo and copyright agree"

# The download.
expect "the download's name" "$(basename "$zip")" "Tovrel-$version-win32.zip"
python3 - "$zip" <<'PY' || fail "the zip's members"
import sys
import zipfile
wanted = ["Tovrel.exe", "说明.txt", "LICENSE"]
with zipfile.ZipFile(sys.argv[1], metadata_encoding="gbk") as archive:
    names = archive.namelist()
    if archive.testzip() is not None:
        sys.exit("a member is damaged")
if names != wanted:
    sys.exit(f"read as GBK the zip holds {names}, expected {wanted}")
PY
expect "the zip's members as unzip reads them" "$(LC_ALL=C.UTF-8 unzip -Z1 "$zip" | tr '\n' ' ')" "Tovrel.exe 说明.txt LICENSE "
(cd "$work" && LC_ALL=C.UTF-8 unzip -q "$zip" -d zip) || fail "unzip"
python3 - "$work/zip/说明.txt" "$version" <<'PY' || fail "说明.txt"
import sys
data = open(sys.argv[1], "rb").read()
text = data.decode("gbk")
if data.count(b"\n") == 0 or data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
    sys.exit("lines must end with CR LF, every one")
for needed in (f"Tovrel {sys.argv[2]}", "TovrelList.txt", "MIT", "LICENSE"):
    if needed not in text:
        sys.exit(f"it does not say {needed}")
PY
tr -d '\r' <"$work/zip/LICENSE" | cmp -s - LICENSE || fail "the zip's LICENSE is not LICENSE"
[ "$(grep -c $'\r$' "$work/zip/LICENSE")" = "$(wc -l <LICENSE)" ] || fail "the zip's LICENSE has lines without CR LF"

exe=$work/zip/Tovrel.exe
bash tests/win32/check-exe.sh "$exe" "$cheatlist"
wrestool -x --raw -t 16 "$exe" >"$work/version.bin" 2>/dev/null && [ -s "$work/version.bin" ] || fail "Tovrel.exe has no version resource"
python3 "$here/version_resource.py" "$work/version.bin" >"$work/version.txt" || fail "its version resource: $(cat "$work/version.txt")"
cat >"$work/version.expected" <<TXT
FixedFileVersion=$four
FixedProductVersion=$four
FileType=application
Block=080404B0
FileDescription=Tovrel 红白机秘技查询
FileVersion=$version
InternalName=Tovrel.exe
LegalCopyright=$copyright
OriginalFilename=Tovrel.exe
ProductName=Tovrel
ProductVersion=$version
TXT
diff -u "$work/version.expected" "$work/version.txt" >&2 || fail "Tovrel.exe's version resource"
echo "download: named for $version; 说明.txt in GBK with CR LF, LICENSE; Tovrel.exe checked, version resource $version"

# Whether this machine runs 32-bit code at all: Wine's 32-bit loader is a
# 32-bit Linux program.
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  echo "download: Tovrel.exe not started, as this machine runs no 32-bit code"
elif [ -z "$driver" ]; then
  echo "download: Tovrel.exe not started, as no 32-bit smoke driver was given"
else
  mkdir "$work/smoke"
  cp "$exe" "$driver" "$work/smoke/"
  bash tests/win32/smoke-test.sh "$work/smoke"
fi
echo "release check passed"
