#!/usr/bin/env bash
# Compiles every header of src/ on its own, without the precompiled headers, so that a file
# which leans on them instead of its own includes fails to build. Run it after changing a
# header's includes; it builds into a folder of its own (build-headers/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build-headers}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_HEADER_CHECK=ON \
      -DCMAKE_CXX_COMPILER="$(command -v clang++)" -DCMAKE_C_COMPILER="$(command -v clang)"
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}" --target header_check
