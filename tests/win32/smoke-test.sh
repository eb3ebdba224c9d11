#!/usr/bin/env bash
# Smoke test of Tovrel.exe under Xvfb and Wine: it starts in an empty
# directory, its window "Tovrel" appears, the hidden working copy holds
# exactly the embedded bytes, a search (Enter in the query box), a click in
# the list and the Down key after it work, the list and the detail box follow
# the labels that name them for screen readers, the list shows tips for cut
# rows, a close request closes it, and the working copy is gone; so it is
# after the end of a session and after WM_QUIT.
# Usage: smoke-test.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
build=$(cd "$1" && pwd)
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
exe=$build/Tovrel.exe
driver=$build/tovrel_smoke_driver.exe
run="$here/wine-run.sh"

fail() { echo "smoke test FAILED: $*" >&2; exit 1; }
# GBK bytes of a UTF-8 text, as the driver's hex.
gbk_hex() { printf '%s' "$1" | iconv -f UTF-8 -t GBK | od -An -tx1 | tr -d ' \n' | tr a-f A-F; }
drive() { "$run" "$driver" "$@" | tr -d '\r'; }
# Retries a check for up to $1 seconds.
wait_for() {
  local seconds=$1; shift
  for _ in $(seq $((seconds * 4))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.25; done
  return 1
}

work=$(mktemp -d /tmp/tovrel-smoke.XXXXXX)
export TOVREL_WINEPREFIX=${TOVREL_WINEPREFIX:-$work/prefix}
mkdir "$work/run"
program=
xvfb=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null
  WINEPREFIX=$TOVREL_WINEPREFIX wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")

"$run" --prepare

echo "starting Tovrel.exe in an empty directory"
(cd "$work/run" && exec "$run" "$exe") &
program=$!
wait_for 120 xdotool search --name '^Tovrel$' || fail "no window titled Tovrel appeared"
wait_for 30 drive find || fail "the dialog was not found"

list="$work/run/TovrelList.txt"
[ -f "$list" ] || fail "no working copy TovrelList.txt"
wrestool -x --raw -t TXT -n 132 "$exe" >"$work/embedded"
[ -s "$work/embedded" ] || fail "no embedded cheat list in Tovrel.exe"
cmp -s "$list" "$work/embedded" || fail "the working copy differs from the embedded list"
(cd "$work/run" && "$run" "C:\\windows\\system32\\attrib.exe" TovrelList.txt) | tr -d '\r' >"$work/attrib"
grep -q '^ *[A-Z ]*H[A-Z ]* ' "$work/attrib" || fail "the working copy is not hidden: $(cat "$work/attrib")"
echo "working copy: hidden, $(stat -c %s "$list") bytes, exactly the embedded list"

all_rows=$(drive rows)
[ "$all_rows" -gt 0 ] || fail "the game list is empty"
[ "$(drive text 1009)" = "$(gbk_hex "共找到 $all_rows 项结果")" ] || fail "the status does not count $all_rows rows"

echo "searching for 魂斗罗 with Enter in the query box"
drive set-query "$(gbk_hex 魂斗罗)"
drive enter-in-query
expected_rows=$(iconv -f GBK -t UTF-8 "$work/embedded" | sed '/【1】/,$d' | grep -c '\.《.*魂斗罗')
wait_for 20 test "$(drive rows)" = "$expected_rows" || fail "the search listed $(drive rows) rows, not $expected_rows"
[ "$(drive text 1009)" = "$(gbk_hex "共找到 $expected_rows 项结果")" ] || fail "the status does not count the found rows"

echo "searching for hundouluo, the pinyin of 魂斗罗, after a search that lists nothing"
drive set-query "$(gbk_hex xyzzy)"
drive enter-in-query
wait_for 20 test "$(drive rows)" = 0 || fail "the search for xyzzy listed $(drive rows) rows"
drive set-query "$(gbk_hex hundouluo)"
drive enter-in-query
wait_for 20 test "$(drive rows)" = "$expected_rows" || fail "the loose search listed $(drive rows) rows, not $expected_rows"
drive set-query "$(gbk_hex 魂斗罗)"
drive enter-in-query
wait_for 20 test "$(drive rows)" = "$expected_rows" || fail "the search for 魂斗罗 again listed $(drive rows) rows"

echo "clicking the first row"
read -r x y < <(drive first-row-point)
xdotool mousemove "$x" "$y" click 1
first_title=$(iconv -f GBK -t UTF-8 "$work/embedded" | sed '/【1】/,$d' | grep '\.《.*魂斗罗' | head -n1 | sed 's/^[0-9]*\.//; s/ *\r$//; s/ *$//')
wait_for 20 test -n "$(drive text 1008)" || fail "the click showed no cheats"
detail=$(drive text 1008 | xxd -r -p | iconv -f GBK -t UTF-8)
grep -qF "$first_title" <<<"$detail" || fail "the cheats shown are not those of $first_title"
echo "cheats of $first_title shown ($(wc -l <<<"$detail") lines)"

if [ -n "$screenshot" ]; then
  import -window root -crop "$(xdotool search --name '^Tovrel$' getwindowgeometry --shell | awk -F= '/WIDTH|HEIGHT|^X|^Y/{v[$1]=$2} END{print v["WIDTH"]"x"v["HEIGHT"]"+"v["X"]"+"v["Y"]}')" "$screenshot"
  echo "screenshot: $screenshot"
fi

[ "$(drive info-tips)" = on ] || fail "the list shows no tip for a row its column cuts"

echo "pressing Down in the list"
xdotool key Down
second_title=$(iconv -f GBK -t UTF-8 "$work/embedded" | sed '/【1】/,$d' | grep '\.《.*魂斗罗' | sed -n 2p | sed 's/^[0-9]*\.//; s/ *\r$//; s/ *$//')
[ -n "$second_title" ] || fail "the search found fewer than two titles"
wait_for 20 test "$(drive selected)" = 1 || fail "Down did not select the second row"
detail_holds() { drive text 1008 | xxd -r -p | iconv -f GBK -t UTF-8 | grep -qF "$1"; }
wait_for 20 detail_holds "$second_title" || fail "Down did not show the cheats of $second_title"
echo "cheats of $second_title shown after Down"

[ "$(drive label 1007)" = "$(gbk_hex 游戏列表)" ] || fail "the game list does not follow its label"
[ "$(drive label 1008)" = "$(gbk_hex 所选游戏的秘技)" ] || fail "the detail box does not follow its label"

echo "closing the window"
drive close
for _ in $(seq 120); do kill -0 "$program" 2>/dev/null || break; sleep 0.25; done
kill -0 "$program" 2>/dev/null && fail "the program did not end after the close request"
program=
[ ! -e "$list" ] || fail "the working copy is still there after closing"

# The other ways the program ends: the session ends (WM_ENDSESSION, after
# which Windows may end the process at once, so the copy must be gone when
# the message returns), and its message loop gets WM_QUIT.
for way in end-session quit-loop; do
  echo "ending Tovrel.exe by $way"
  mkdir "$work/$way"
  (cd "$work/$way" && exec "$run" "$exe") &
  program=$!
  wait_for 120 drive find || fail "$way: the dialog was not found"
  wait_for 30 test -f "$work/$way/TovrelList.txt" || fail "$way: no working copy"
  drive "$way"
  if [ "$way" = end-session ]; then
    [ ! -e "$work/$way/TovrelList.txt" ] || fail "the working copy is still there when WM_ENDSESSION returns"
  fi
  for _ in $(seq 120); do kill -0 "$program" 2>/dev/null || break; sleep 0.25; done
  kill -0 "$program" 2>/dev/null && fail "the program did not end after $way"
  program=
  [ ! -e "$work/$way/TovrelList.txt" ] || fail "the working copy is still there after $way"
done
echo "smoke test passed"
