#!/usr/bin/env bash
# Configures (once) and builds Veltrano and its tests into build/ (or VELTRANO_BUILD_DIR);
# with arguments, only those targets (scripts/run.sh builds just the program).
# VELTRANO_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer; give such
# a build its own folder, e.g. VELTRANO_BUILD_DIR=build-asan. Warnings are errors in the
# folders that are free of them (VELTRANO_WERROR=0 makes them warnings again).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
sanitize=OFF
if [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then sanitize=ON; fi
# One default for both commands, so scripts/test.sh builds on the objects scripts/run.sh made
# (another flag would compile every object anew). The sanitizers change what the compiler can
# prove about the code and bring warnings of their own, so that build only shows them.
werror=ON
if [ "$sanitize" = ON ]; then werror=OFF; fi
case "${VELTRANO_WERROR:-}" in 0) werror=OFF ;; 1) werror=ON ;; esac
# clang builds this tree in well under half the time g++ needs (its precompiled headers load
# lazily), which keeps the test suite and CI short. VELTRANO_CXX=g++ builds with g++.
cxx="${VELTRANO_CXX:-clang++}"
case "$cxx" in *clang++*) cc="${cxx/clang++/clang}" ;; *g++*) cc="${cxx/g++/gcc}" ;; *) cc=cc ;; esac
cxx_path="$(command -v "$cxx")"
# A folder configured for another compiler starts over; CMake cannot switch in place.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=$cxx_path\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# ccache, where installed, lets several checkouts share one compile cache.
launcher=""
if command -v ccache >/dev/null; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"; fi
if [ ! -f "$build/build.ninja" ] || ! grep -q "^VELTRANO_SANITIZE:BOOL=$sanitize\$" "$build/CMakeCache.txt" \
   || ! grep -q "^VELTRANO_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_SANITIZE=$sanitize \
        -DVELTRANO_WERROR=$werror -DCMAKE_CXX_COMPILER="$cxx_path" -DCMAKE_C_COMPILER="$(command -v "$cc")" $launcher
fi
targets=()
if [ $# -gt 0 ]; then targets=(--target "$@"); fi
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}" "${targets[@]}"
