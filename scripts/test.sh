#!/usr/bin/env bash
# Installs what is missing, builds the Debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings as errors), runs every test binary
# whole, in a shuffled order (scripts/run-whole.sh), and runs the tests that
# are programs of their own through ctest. One process per binary rather
# than per test: under the sanitizers a process takes about a second to
# start, and there are some two thousand tests. `ctest --test-dir <build>`
# afterwards runs every test alone, each with its timeout. CI_JOBS caps the
# build and test processes (the processor count by default). The build
# carries line tables only (-g1): the sanitizers' stack traces still name
# file and line, and a compile takes about a fifth less time than with full
# debugging information (configure another build folder with -g to debug).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPROJECT_SANITIZE=ON -DPROJECT_TESTS=ON -DPROJECT_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
jobs=${CI_JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
bash scripts/run-whole.sh "$build"
ctest --test-dir "$build" --output-on-failure -j "$jobs" -R '^(HostInC|PluginExports|LayerCheck)\.'
