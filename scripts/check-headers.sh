#!/usr/bin/env bash
# Compiles headers of src/ on its own, without the precompiled headers, so that a file which
# leans on them instead of its own includes fails to build. Run it after changing a header's
# includes.
#
#   scripts/check-headers.sh             every header
#   scripts/check-headers.sh --recent N  the headers the commits of the last N days changed
#                                        (counted back from the newest commit); CI's choice,
#                                        since every header parses Qt anew
#
# It uses the build folder of scripts/build.sh (VELTRANO_BUILD_DIR, else build/): the
# folders' own objects are there already, so only the headers are compiled, and the check is
# switched off again afterwards so that an ordinary build does not pay for it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
only=""
if [ "${1:-}" = "--recent" ]; then
  days="${2:?--recent takes a number of days}"
  newest="$(git -C "$root" log -1 --format=%ct)"
  base="$(git -C "$root" rev-list -1 --before="$((newest - days * 86400))" HEAD || true)"
  if [ -n "$base" ]; then
    changed="$(git -C "$root" diff --name-only --diff-filter=AMR "$base" HEAD -- 'src/*.h' | sed 's#^src/##')"
  else
    # A history shorter than that: every header is recent.
    changed="$(cd "$root/src" && find . -name '*.h' | sed 's#^\./##')"
  fi
  if [ -z "$changed" ]; then
    echo "No header changed in the last $days days."
    exit 0
  fi
  only="$(echo "$changed" | paste -sd ';')"
  echo "Checking the $(echo "$changed" | wc -l) headers changed in the last $days days."
fi
if [ ! -f "$build/build.ninja" ]; then
  "$root/scripts/build.sh" veltrano_core
fi
switch_off() { cmake -S "$root" -B "$build" -DVELTRANO_HEADER_CHECK=OFF -DVELTRANO_HEADER_CHECK_ONLY= >/dev/null; }
trap switch_off EXIT
cmake -S "$root" -B "$build" -DVELTRANO_HEADER_CHECK=ON "-DVELTRANO_HEADER_CHECK_ONLY=$only" >/dev/null
cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}" --target header_check
