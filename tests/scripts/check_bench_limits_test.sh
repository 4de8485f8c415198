#!/usr/bin/env bash
# The benchmark limits check on a small table and small result files: every
# row is the figures of a run, the exit status the check must give, and a
# line its report must hold (and, after "!", one it must not); a row of
# five fields has the check's options before the line.
#   tests/scripts/check_bench_limits_test.sh
set -uo pipefail
check=$(realpath "$(dirname "$0")/../../scripts/check-bench-limits.py")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/limits.txt" <<'EOF'
# benchmark  counter  direction  limit  reason
BM_Wrap    full_to_half  <=  2.3  twice the lines, twice the time
BM_Wrap    allocations   <=  0    conversions allocate nothing
BM_Paint   far_to_small  <=  1.5  a paint far down costs what it costs near the top
BM_Hits    hit_share     >=  0.5  at least half the lookups hit the cache
EOF

# One benchmark entry into $entry: name, then counter=value pairs; "error"
# stops it. Built without a subshell, and the reports read and searched by
# the shell itself: a process started costs more than the check's work.
entry() {
  local name=$1 fields="" pair
  shift
  for pair in "$@"; do
    if [[ $pair == error ]]; then
      fields+=', "error_occurred": true, "error_message": "the measuring process failed"'
    elif [[ $pair == aggregate=* ]]; then
      fields+=", \"run_type\": \"aggregate\", \"aggregate_name\": \"${pair#aggregate=}\""
    else
      fields+=", \"${pair%%=*}\": ${pair#*=}"
    fi
  done
  [[ $fields == *run_type* ]] || fields+=', "run_type": "iteration"'
  printf -v entry '{"name": "%s", "run_name": "%s"%s}' "$name" "$name" "$fields"
}
# The report file $1 into $report.
read_report() {
  report=""
  IFS= read -r -d '' report <"$1" || true
}
W=BM_Wrap/iterations:1/manual_time
P=BM_Paint/iterations:1/manual_time
H=BM_Hits/iterations:1
cases=(
  # status | entries, ";"-separated | a line the report holds | ! a line it must not hold
  "0|$W full_to_half=2.1 allocations=0;$P far_to_small=1.1;$H hit_share=0.9|4 figures within their limits, 0 problems|!over the limit"
  "1|$W full_to_half=2.6 allocations=0;$H hit_share=0.9|$W full_to_half = 2.6, limit <= 2.3|!allocations ="
  "1|$W full_to_half=2.1 allocations=0;$H hit_share=0.9|BM_Paint far_to_small: the benchmark did not run|!full_to_half ="
  "1|$W full_to_half=2.1;$P far_to_small=1.1;$H hit_share=0.9|$W allocations: not reported|!over the limit"
  "1|$W full_to_half=2.1 allocations=0;$P far_to_small=1.1;$H hit_share=0.3|$H hit_share = 0.3, limit >= 0.5|!$W"
  "0|$W full_to_half=2.3 allocations=0;$P far_to_small=1.5;$H hit_share=0.5|4 figures within their limits|!over the limit"
  # Repetitions: the median holds though the mean and one run do not.
  "0|$W full_to_half=2.9 allocations=0 aggregate=mean;$W full_to_half=2.2 allocations=0 aggregate=median;$P far_to_small=1.1;$H hit_share=0.9|0 problems|!over the limit"
  "0|$W full_to_half=2.0 allocations=0;$W full_to_half=2.9 allocations=0;$W full_to_half=2.1 allocations=0;$P far_to_small=1.1;$H hit_share=0.9|0 problems|!over the limit"
  "1|$W full_to_half=2.1 allocations=0;$P far_to_small=1.1 near_ms=3 near_ms_max=2;$H hit_share=0.9|$P near_ms: reported with a limit, but no row has it|!over the limit"
  "1|$W full_to_half=2.1 allocations=0;$P error;$H hit_share=0.9|$P: the measuring process failed|!over the limit"
  # Checking only some benchmarks: the others' rows are not missing.
  "0|$W full_to_half=2.1 allocations=0|--only BM_Wrap|2 figures within their limits, 0 problems|!did not run"
  "1|$W full_to_half=2.6 allocations=0;$H hit_share=0.9|--only Wrap|$W full_to_half = 2.6|!did not run"
)
# Every row's check starts at once and is judged once all have ended: the
# interpreter's start is most of each row's time.
failures=0
pids=()
for n in "${!cases[@]}"; do
  row=${cases[$n]}
  options=()
  bars=${row//[^|]/}
  if ((${#bars} == 4)); then
    IFS='|' read -r status entries only holds lacks <<<"$row"
    read -ra options <<<"$only"
  else
    IFS='|' read -r status entries holds lacks <<<"$row"
  fi
  IFS=';' read -ra parts <<<"$entries"
  json="{\"context\": {}, \"benchmarks\": ["
  for i in "${!parts[@]}"; do
    ((i > 0)) && json+=", "
    # shellcheck disable=SC2086
    entry ${parts[$i]}
    json+=$entry
  done
  printf '%s]}\n' "$json" >"$work/result.$n.json"
  python3 "$check" "${options[@]}" "$work/limits.txt" "$work/result.$n.json" >"$work/report.$n" 2>&1 &
  pids[n]=$!
done
for n in "${!cases[@]}"; do
  wait "${pids[$n]}"
  got=$?
  IFS='|' read -r status entries rest <<<"${cases[$n]}"
  lacks=${rest##*|}
  holds=${rest%|*}
  holds=${holds##*|}
  read_report "$work/report.$n"
  if [[ $got != "$status" || $report != *"$holds"* || $report == *"${lacks#!}"* ]]; then
    echo "FAILED: $entries: expected status $status with \"$holds\" and without \"${lacks#!}\", got $got:" >&2
    sed 's/^/  /' "$work/report.$n" >&2
    failures=$((failures + 1))
  fi
done

# A table the check cannot read is refused with its line, not taken as empty.
bad_rows=("BM_Wrap full_to_half << 2.3 a reason" "BM_Wrap full_to_half <= many a reason"
          "BM_Wrap full_to_half <= 2.3" "BM_Wrap allocations <= 0 a reason")
printf '{"benchmarks": []}\n' >"$work/empty.json"
pids=()
for n in "${!bad_rows[@]}"; do
  printf 'BM_Wrap allocations <= 0 nothing allocated\n%s\n' "${bad_rows[$n]}" >"$work/bad.$n.txt"
  python3 "$check" "$work/bad.$n.txt" "$work/empty.json" >"$work/bad-report.$n" 2>&1 &
  pids[n]=$!
done
for n in "${!bad_rows[@]}"; do
  wait "${pids[$n]}"
  got=$?
  read_report "$work/bad-report.$n"
  if [[ $got != 2 || $report != *"bad.$n.txt:2:"* ]]; then
    echo "FAILED: table row \"${bad_rows[$n]}\": expected status 2 naming line 2, got $got:" >&2
    sed 's/^/  /' "$work/bad-report.$n" >&2
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} + ${#bad_rows[@]})) rows, $failures failed"
((failures == 0))
