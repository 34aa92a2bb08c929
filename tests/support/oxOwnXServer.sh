#!/usr/bin/env bash
# Runs one test program on a virtual X server of its own. Test programs run
# in parallel, and an X server's CLIPBOARD, input focus and pointer belong to
# the whole display: a program that reads the clipboard back through a
# second client must not meet another program's copy in between.
# Without Xvfb the program runs on the display it was given.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  exec "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/ox-xserver.XXXXXX")
xserver=""
cleanup() {
  if [ -n "$xserver" ]; then
    kill "$xserver" 2>/dev/null
    wait "$xserver" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# -noreset keeps the server up when its last client goes: a program's next
# case connects right after the case before has closed, and a server that
# starts over at that moment refuses it.
# -displayfd lets the server take the first free display number itself, so
# servers started at the same moment never race for one.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/log" 2>&1 &
xserver=$!
number=""
read -r -t 30 number <"$work/display"
if [ -z "$number" ]; then
  echo "oxOwnXServer: Xvfb did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi

DISPLAY=":$number" "$@"
