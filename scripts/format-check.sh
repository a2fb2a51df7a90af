#!/usr/bin/env bash
# Fails when a source file deviates from the committed clang-format style.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
