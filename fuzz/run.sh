#!/usr/bin/env bash
# Fuzzes every target (or the ones named) for the given number of seconds each.
#   fuzz/run.sh <seconds> [target ...]
# Builds with clang and libFuzzer into build-fuzz/ (VELTRANO_FUZZ_BUILD_DIR). Targets run
# VELTRANO_FUZZ_PARALLEL at a time (default 2). New inputs collect in build-fuzz/corpus-work/;
# every crash, hang, leak or memory blow-up is written into fuzz/corpus/<target>/, so the
# corpus replay in CTest checks it from then on. The log of each run is in build-fuzz/logs/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: fuzz/run.sh <seconds> [target ...]}"
shift
build="${VELTRANO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
parallel="${VELTRANO_FUZZ_PARALLEL:-2}"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: VELTRANO_FUZZ=1 scripts/deps.sh installs it." >&2
  exit 1
fi
VELTRANO_FUZZ=1 "$root/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_FUZZ=ON
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$source")"); done
fi
cmake --build "$build" --parallel "${VELTRANO_JOBS:-4}" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fuzz_one() {
  local target="$1"
  local work="$build/corpus-work/$target"
  mkdir -p "$work"
  # One child process at a time that is restarted after a finding, so a run lasts the time
  # given however often it crashes. -timeout: an input taking longer than 10 s is a hang.
  "$build/bin/fuzz_$target" "$work" "$root/fuzz/corpus/$target" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="$root/fuzz/corpus/$target/" >"$build/logs/$target.log" 2>&1 || true
  local runs
  runs="$(grep -oE '^#[0-9]+' "$build/logs/$target.log" | tail -1 | tr -d '#')"
  echo "$target: $runs executions; findings: $(ls "$root/fuzz/corpus/$target" | grep -cE '^(crash|timeout|leak|oom|slow-unit)-' || true)"
}

running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
