#!/usr/bin/env bash
# Configures (once) and builds Veltrano and its tests into build/ (or VELTRANO_BUILD_DIR).
# VELTRANO_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; give such
# a build its own folder, e.g. VELTRANO_BUILD_DIR=build-asan. VELTRANO_WERROR=1 makes
# warnings errors in the folders that are free of them (scripts/test.sh asks for it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
sanitize=OFF
if [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
werror=OFF
if [ "${VELTRANO_WERROR:-0}" = 1 ]; then werror=ON; fi
# ccache, where installed, lets several checkouts share one compile cache.
launcher=""
if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"; fi
if [ ! -f "$build/build.ninja" ] || ! grep -q "^VELTRANO_SANITIZE:BOOL=$sanitize\$" "$build/CMakeCache.txt" \
   || ! grep -q "^VELTRANO_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_SANITIZE=$sanitize \
        -DVELTRANO_WERROR=$werror $launcher
fi
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}"
