#!/usr/bin/env bash
# Builds the browser and starts it on the bundled demo design. Without a
# display it runs under a virtual X server, saves a screenshot and prints
# its path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" >/dev/null
# The browser reads its design from the folder it starts in and its button
# images from the folder of its program file: lay them out as an installed
# package is laid out.
package="$top/build/demo-package"
rm -rf "$package"
mkdir -p "$package"
cp -r "$top/demo/." "$package/"
cp "$top/build/veneer" "$package/veneer"
# The program's library, and the sound and engine modules, which the program
# looks for beside itself.
cp "$top/build/libveneercore.so" "$top/build/libveneersound.so" "$top/build/libveneerengine.so" \
  "$package/"
cd "$package"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./veneer "$@"
fi
shot="$top/build/demo-screenshot.png"
seconds=${VENEER_DEMO_SECONDS:-10}
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  "$1" & pid=$!
  sleep "$2"
  import -window root "$3"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' demo "$package/veneer" "$seconds" "$shot"
echo "$shot"
