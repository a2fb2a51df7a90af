#!/usr/bin/env bash
# Builds everything and runs every test; the integration tests get a
# virtual X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
# A silent audio output, so that sounds really play in the tests; without
# one the tests that need it are skipped.
if PULSE_SERVER=$("$top/scripts/test-audio.sh"); then
  export PULSE_SERVER VENEER_TEST_AUDIO=1
fi
cd "$top/build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --timeout 600
