#!/bin/sh
# Runs a test program under Xvfb with the desktop's accessibility bus and Qt's accessibility
# bridge switched on, as on a desktop where a screen reader runs. Call it inside a session
# bus of its own: dbus-run-session -- with-accessibility-bus.sh <program> [arguments]
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
tries=0
until gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress >/dev/null 2>&1; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "the accessibility bus did not start" >&2
    kill "$launcher" 2>/dev/null
    exit 1
  fi
  sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb xvfb-run -a "$@"
status=$?
kill "$launcher" 2>/dev/null
exit $status
