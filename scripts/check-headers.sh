#!/usr/bin/env bash
# Compiles every guarded header of src/, at any depth, on its own, without the precompiled
# headers, so that a file which leans on them instead of its own includes fails to build, and
# so does one broken by a change to a header it includes. A guarded header that no folder of
# the check claims stops the configure step. CI runs it after the suite; by hand, run it after
# changing a header's includes.
#
# It uses the build folder of scripts/build.sh (VELTRANO_BUILD_DIR, else build/): the
# folders' own objects are there already, so only the headers are compiled, and the check is
# switched off again afterwards so that an ordinary build does not pay for it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  "$root/scripts/build.sh" veltrano_core
fi
switch_off() { cmake -S "$root" -B "$build" -DVELTRANO_HEADER_CHECK=OFF -DVELTRANO_HEADER_CHECK_ONLY= >/dev/null; }
trap switch_off EXIT
cmake -S "$root" -B "$build" -DVELTRANO_HEADER_CHECK=ON -DVELTRANO_HEADER_CHECK_ONLY= >/dev/null
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}" --target header_check
