#!/usr/bin/env bash
# Builds Veltrano and runs every benchmark program (bench/bench_*.cpp), one after the
# other. Programs that show a window need a display: without one they run under
# xvfb-run when it is installed. Exits non-zero when any benchmark failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel 4

run=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a)
  else
    export QT_QPA_PLATFORM=offscreen
  fi
fi

status=0
for source in "$root"/bench/bench_*.cpp; do
  name="$(basename "$source" .cpp)"
  echo "== $name"
  if ! "${run[@]}" "$build/bin/$name"; then
    echo "$name failed" >&2
    status=1
  fi
done
exit "$status"
