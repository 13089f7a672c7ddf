#!/usr/bin/env bash
# The long run of the export windows while a screen reader walks the program over the
# accessibility bus (tests/soak_export_windows_reader.cpp), started by hand: it takes minutes,
# so the test suite leaves it out. Most telling in the sanitizer build:
#   VELTRANO_SANITIZE=1 VELTRANO_BUILD_DIR=build-asan scripts/soak-export-windows.sh
# Arguments go to the test program (a function's name runs that one alone).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELTRANO_BUILD_DIR:-$root/build}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
# Built as the folder is configured; a folder not made yet is made as scripts/build.sh makes it.
if [ -f "$build/build.ninja" ]; then
  cmake --build "$build" --parallel "${VELTRANO_JOBS:-$(nproc)}" --target soak_export_windows_reader
else
  VELTRANO_BUILD_DIR="$build" "$root/scripts/build.sh" soak_export_windows_reader
fi
if [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then
  export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
exec dbus-run-session -- "$root/tests/support/with-accessibility-bus.sh" "$build/bin/soak_export_windows_reader" "$@"
