#!/bin/sh
# Runs a test program under Xvfb with the desktop's accessibility bus and Qt's accessibility
# bridge switched on, as on a desktop where a screen reader runs. Call it inside a session
# bus of its own: dbus-run-session -- with-accessibility-bus.sh <program> [arguments]
#
# Several such tests run side by side: each gets a runtime folder of its own, where the bus
# launcher puts its socket (without one, every run shares one path in the home folder and a
# later run takes the bus of an earlier one), and a display of its own.
here="$(dirname "$0")"
runtime="$(mktemp -d)"
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
launcher=""
finish() {
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
  rm -rf "$runtime"
}
trap finish EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
tries=0
until gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "the accessibility bus did not start" >&2
    exit 1
  fi
  sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb sh "$here/with-display.sh" 1366x768x24 "$@"
status=$?
finish
trap - EXIT
exit $status
