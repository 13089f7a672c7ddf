#!/usr/bin/env bash
# Configures (once) and builds Veltrano and its tests into build/ (or VELTRANO_BUILD_DIR).
# VELTRANO_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; give such
# a build its own folder, e.g. VELTRANO_BUILD_DIR=build-asan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
sanitize=OFF
if [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
if [ ! -f "$build/build.ninja" ] || ! grep -q "^VELTRANO_SANITIZE:BOOL=$sanitize\$" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_SANITIZE=$sanitize
fi
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}"
