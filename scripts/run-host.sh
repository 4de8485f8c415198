#!/usr/bin/env bash
# Builds the stand-in host and opens a file in a plug-in.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROJECT_TESTS=OFF
cmake --build "$build"
plugin="$build/plugins/Corvel.so"
if [ ! -f "$plugin" ]; then
  echo "The Corvel plug-in is not built yet: the stand-in host ($build/hostapp/hostapp) can load" >&2
  echo "and unload a plug-in library, but there is no plug-in to open a file in." >&2
  exit 1
fi
exec "$build/hostapp/hostapp" "$plugin" "$@"
