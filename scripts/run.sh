#!/usr/bin/env bash
# Installs what is missing, builds Veltrano (the program alone; the tests wait for
# scripts/test.sh) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" Veltrano
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Veltrano is a desktop program; without a screen start it as:" >&2
  echo "  xvfb-run -a $root/scripts/run.sh" >&2
  exit 1
fi
exec "${VELTRANO_BUILD_DIR:-$root/build}/bin/Veltrano" "$@"
