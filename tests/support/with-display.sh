#!/bin/sh
# Runs a program on an X display of its own: with-display.sh <WxHxD> <program> [arguments]
# Xvfb picks a free display number itself, so tests started side by side never race for one
# (as two "xvfb-run -a" can, each taking the same number for free).
screen="$1"
shift
folder="$(mktemp -d)"
server=""
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
# Up to 30 s: a loaded two-core machine can be slow to start the server.
tries=0
until [ -s "$folder/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$folder/display")" "$@"
status=$?
finish
trap - EXIT
exit $status
