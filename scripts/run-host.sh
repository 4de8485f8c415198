#!/usr/bin/env bash
# The main job: the stand-in host opens a file in its plug-in (Corvel for
# VHDL sources, Brisand for the simulator's files; both are loaded).
#
#   bash scripts/run-host.sh              a scratch copy of
#                                         data/examples/counter.vhd: in a
#                                         window on a display, else the
#                                         bundled session headless
#   bash scripts/run-host.sh FILE         FILE in a window (needs a display)
#   bash scripts/run-host.sh FILE SCRIPT  that session script on FILE,
#                                         always headless
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 2 ]; then
  echo "usage: bash scripts/run-host.sh [FILE [SCRIPT]]" >&2
  exit 2
fi
bash scripts/install-deps.sh
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROJECT_TESTS=OFF > /dev/null
cmake --build "$build"
host="$build/hostapp/hostapp"
plugins=("$build/plugins/Corvel.so" "$build/plugins/Brisand.so")
case $# in
  0)
    scratch=$(mktemp -d)
    cp data/examples/counter.vhd "$scratch/"
    echo "scratch copy: $scratch/counter.vhd"
    exec "$host" --window --script "$build/hostapp/examples/main_job.session" \
      --file "$scratch/counter.vhd" "${plugins[@]}" ;;
  1)
    exec "$host" --window --file "$(realpath "$1")" "${plugins[@]}" ;;
  2)
    exec "$host" --script "$(realpath "$2")" --file "$(realpath "$1")" "${plugins[@]}" ;;
esac
