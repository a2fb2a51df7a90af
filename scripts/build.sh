#!/usr/bin/env bash
# Configures and builds everything into build/. VENEER_WERROR=ON (as CI
# sets it) turns warnings into errors.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVENEER_WERROR="${VENEER_WERROR:-OFF}" >/dev/null
cmake --build "$top/build" -j"$(nproc)"
