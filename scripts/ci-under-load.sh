#!/usr/bin/env bash
# CI beside other work: twice as many busy processes as there are processors
# to run on spin for as long as .ci/run takes, so that a test that holds
# only on a quiet machine fails here. Run it after .ci/run, whose builds it
# then finds done, and its test steps are what runs under the load; with
# taskset (taskset -c 0,1 bash scripts/ci-under-load.sh) the load and CI
# share those processors alone. Another command given in place of CI runs
# under the same load:
#   scripts/ci-under-load.sh [command args...]
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || set -- bash .ci/run
busy=$((2 * $(nproc)))
burners=()
# The busy processes go on every way out: the command's failure, an
# interrupt (background processes of a script ignore Ctrl+C themselves), a
# termination.
stop_burners() {
  for pid in "${burners[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  burners=()
}
trap stop_burners EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
for ((i = 0; i < busy; ++i)); do
  bash -c 'while :; do :; done' &
  burners+=("$!")
done
echo "=== under load: $busy busy processes beside: $*"
start=$SECONDS
"$@"
echo "=== passed under load in $((SECONDS - start)) s"
