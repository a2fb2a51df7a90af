#!/usr/bin/env bash
# Builds with clang, the address and undefined-behaviour sanitizers and the
# fuzz targets into build-sanitize/, and runs the unit tests there. Any
# sanitizer report fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-sanitize"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVENEER_FUZZ=ON >/dev/null
units=$(sed -n 's/^veneer_test(\(tst_[a-z0-9_]*\) unit [a-z]*)$/\1/p' "$top/tests/CMakeLists.txt")
# shellcheck disable=SC2086
cmake --build "$build" -j"$(nproc)" --target fuzz_design fuzz_image fuzz_install fuzz_hooks fuzz_place $units
# Qt and fontconfig keep caches to the end of the process; leaks are not
# what this run looks for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest -L unit --output-on-failure --timeout 900
