#!/usr/bin/env bash
# Installs what is missing, builds Veltrano and runs the whole test suite.
# With VELTRANO_SANITIZE=1 the suite runs under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any report fails the test that caused it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
# The same configuration as scripts/run.sh's (scripts/build.sh): the program's objects from
# there are reused.
"$root/scripts/build.sh"
if [ "${VELTRANO_SANITIZE:-0}" = 1 ]; then
  # The quick unwinder at every allocation: the full one tripled the suite's time, and the
  # suppressions name libraries, which the quick stacks reach too. For a leak's full stack,
  # run with ASAN_OPTIONS=fast_unwind_on_malloc=0.
  export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
cd "${VELTRANO_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "${VELTRANO_JOBS:-$(nproc)}" "$@"
