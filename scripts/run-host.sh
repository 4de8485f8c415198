#!/usr/bin/env bash
# The main job: the stand-in host runs a session script headless on a file
# in the Corvel plug-in (Brisand loaded beside it) and prints the session's
# log and the saved file's path.
#
#   bash scripts/run-host.sh                 the bundled session on a scratch
#                                            copy of data/examples/counter.vhd
#   bash scripts/run-host.sh FILE SCRIPT     that session script on FILE
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 0 ] && [ $# -ne 2 ]; then
  echo "usage: bash scripts/run-host.sh [FILE SCRIPT]" >&2
  exit 2
fi
bash scripts/install-deps.sh
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROJECT_TESTS=OFF > /dev/null
cmake --build "$build"
host="$build/hostapp/hostapp"
if [ $# -eq 0 ]; then
  scratch=$(mktemp -d)
  cp data/examples/counter.vhd "$scratch/"
  file="$scratch/counter.vhd"
  script="$build/hostapp/examples/main_job.session"
else
  file=$(realpath "$1")
  script=$(realpath "$2")
fi
exec "$host" --script "$script" --file "$file" "$build/plugins/Corvel.so" "$build/plugins/Brisand.so"
