#!/usr/bin/env bash
# The window as a user runs it, ended the ways a desktop or a terminal ends
# it: by SIGTERM (logout, kill), SIGHUP (the terminal closed) and SIGINT
# (Ctrl+C), and by losing its X display. Each way, the working copy it wrote
# is gone afterwards, and a signal ends it as that signal.
# Usage: window-ends-cleanly.sh PATH/TO/tovrel
set -euo pipefail
tovrel=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d /tmp/tovrel-ends.XXXXXX)
program=
xvfb=
cleanup() {
  [ -n "$program" ] && kill -9 "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# Retries a check for up to $1 seconds.
wait_for() {
  local seconds=$1; shift
  for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
  return 1
}
ended() { ! kill -0 "$program" 2>/dev/null; }

# Starts the window in directory $1 (with the environment given after it) and
# waits for its working copy.
start() {
  local name=$1 dir=$work/$1; shift
  mkdir "$dir"
  # Background jobs of a script start with SIGINT ignored: give the window
  # the default actions a terminal would.
  (cd "$dir" && exec env --default-signal "$@" "$tovrel") &
  program=$!
  wait_for 60 test -f "$dir/TovrelList.txt" || fail "$name: no working copy appeared"
}

for signal in TERM HUP INT; do
  start "$signal" QT_QPA_PLATFORM=offscreen
  kill -s "$signal" "$program"
  wait_for 30 ended || fail "SIG$signal did not end the window"
  status=0
  wait "$program" || status=$?
  program=
  [ ! -e "$work/$signal/TovrelList.txt" ] || fail "SIG$signal left the working copy behind"
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal ended the window with status $status"
  echo "SIG$signal: the window closed and removed its working copy"
done

# A display of its own, which then goes away under the window.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
start lost-display QT_QPA_PLATFORM=xcb DISPLAY=":$(head -n1 "$work/display")"
sleep 1
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=
wait_for 30 ended || fail "the window did not end when its display went away"
wait "$program" 2>/dev/null || true
program=
[ ! -e "$work/lost-display/TovrelList.txt" ] || fail "the lost display left the working copy behind"
echo "display lost: the window ended and removed its working copy"
