#!/usr/bin/env bash
# Configures and builds everything into build/ (the "default" preset of
# CMakePresets.json) with every core the machine has. VENEER_WERROR=ON (as
# CI sets it) turns warnings into errors, as the "werror" preset does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
cmake --preset default -DVENEER_WERROR="${VENEER_WERROR:-OFF}" >/dev/null
cmake --build --preset default -j"$(nproc)"
