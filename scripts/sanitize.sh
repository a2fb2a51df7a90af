#!/usr/bin/env bash
# Builds with clang, the address and undefined-behaviour sanitizers and the
# fuzz targets into build-sanitize/ (the "sanitize" preset of
# CMakePresets.json), and runs the unit tests there. Any sanitizer report
# fails the run; leaks are not looked for (the preset's test options).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cd "$top"
cmake --preset sanitize >/dev/null
units=$(sed -n 's/^veneer_test(\(tst_[a-z0-9_]*\) unit [a-z]*)$/\1/p' tests/CMakeLists.txt)
# The fuzz targets and the unit tests only.
cmake --build --preset fuzz -j"$(nproc)"
# shellcheck disable=SC2086
cmake --build --preset sanitize -j"$(nproc)" --target $units
ctest --preset sanitize
