#!/usr/bin/env bash
# Runs every test binary of a build whole, in one process each, with the
# tests in a random order, so that a test that leaves state behind (an
# environment variable, a registry entry, a global format) fails here even
# when it passes alone under ctest. The order is fixed by one seed, so that a
# failure repeats; set TEST_SHUFFLE_SEED to try another order.
#   scripts/run-whole.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?usage: scripts/run-whole.sh <build folder>}")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
seed=${TEST_SHUFFLE_SEED:-1212}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
mapfile -t binaries < <(find "$build/tests" -type f -executable -name 'test_*' | sort)
((${#binaries[@]})) || { echo "no test binaries below $build/tests" >&2; exit 1; }
failed=0
pids=()
for exe in "${binaries[@]}"; do
  name=$(basename "$exe")
  (cd "$build" && "$exe" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1) &
  pids+=("$!:$name")
done
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then
    echo "whole and shuffled: $name passed"
  else
    echo "whole and shuffled: $name FAILED" >&2
    # Each failure with what it says and the trace that names its case.
    grep -E 'Randomizing' "$logs/$name.log" >&2 || true
    grep -E -A12 'Failure|ERROR' "$logs/$name.log" | head -80 >&2 || true
    grep -E '^\[  FAILED  \]' "$logs/$name.log" >&2 || true
    failed=1
  fi
done
exit $failed
