#!/usr/bin/env bash
# Builds the Release build and runs every benchmark.
#   scripts/bench.sh           every benchmark, as a reader follows them
#   scripts/bench.sh --check [REGEX]
#                              the benchmarks bench/limits.txt names (those
#                              whose names REGEX matches, if given), each
#                              BENCH_REPETITIONS times (3 unless set); fails
#                              when the median of a figure passes its limit
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
only=.
case "${1:-}" in
  --check) check=true; only=${2:-.} ;;
  "") ;;
  *) echo "usage: $0 [--check [REGEX]]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
build=${BUILD_DIR:-build/bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROJECT_TESTS=OFF -DPROJECT_BENCH=ON
cmake --build "$build"
shopt -s nullglob
if ! $check; then
  for b in "$build"/bench/bench_*; do
    [ -x "$b" ] && "$b"
  done
  exit 0
fi

# Only the benchmarks with limits run; each is repeated, and the check reads
# the median of its repetitions, which one slow round on a busy machine does
# not move.
names=$(awk '!/^[[:space:]]*(#|$)/ {print $1}' bench/limits.txt | sort -u | grep -E -- "$only" | paste -sd'|' || true)
if [[ -z $names ]]; then
  echo "no benchmark with limits matches $only" >&2
  exit 2
fi
filter="^($names)(/|\$)"
results="$build/bench-check"
rm -rf "$results"
mkdir -p "$results"
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  "$b" --benchmark_list_tests --benchmark_filter="$filter" 2>/dev/null | grep -q . || continue
  "$b" --benchmark_filter="$filter" --benchmark_repetitions="${BENCH_REPETITIONS:-3}" \
       --benchmark_report_aggregates_only=true \
       --benchmark_out="$results/$(basename "$b").json" --benchmark_out_format=json
done
python3 scripts/check-bench-limits.py --only "$only" bench/limits.txt "$results"/*.json
