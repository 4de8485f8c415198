#!/usr/bin/env bash
# CI beside other work: twice as many busy processes as there are processors
# to run on spin for as long as .ci/run takes, so that a test that holds
# only on a quiet machine fails here. Run it after .ci/run, whose builds it
# then finds done, and its test steps are what runs under the load; with
# taskset (taskset -c 0,1 bash scripts/ci-under-load.sh) the load and CI
# share those processors alone.
set -euo pipefail
cd "$(dirname "$0")/.."
busy=$((2 * $(nproc)))
burners=()
stop_burners() {
  for pid in "${burners[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap stop_burners EXIT
for ((i = 0; i < busy; ++i)); do
  bash -c 'while :; do :; done' &
  burners+=("$!")
done
echo "=== under load: $busy busy processes beside CI"
start=$SECONDS
bash .ci/run
echo "=== CI passed under load in $((SECONDS - start)) s"
