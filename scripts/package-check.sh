#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would meet it: lintian
# finds no errors, and from the package unpacked into a temporary root the
# programs answer, the demo design checks, the desktop entry and the
# AppStream file validate, and the demo starts by --design under a virtual
# X server until its start page has loaded.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" >/dev/null
cmake --build "$top/build" --target package >/dev/null

version=$(sed -n 's/^project(Veneer VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
deb="$top/build/veneer_${version}_amd64.deb"
[ -f "$deb" ] || { echo "package-check: $deb was not made" >&2; exit 1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || {
  echo "package-check: the package does not carry version $version" >&2; exit 1; }

echo "== lintian" >&2
lintian --fail-on error --tag-display-limit 0 "$deb" >&2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
demo="$root/usr/share/veneer/demo/Config.KEL"

echo "== programs" >&2
[ "$("$root/usr/bin/veneer" --version)" = "veneer $version" ]
[ "$("$root/usr/bin/keltool" --version)" = "keltool $version" ]
"$root/usr/bin/keltool" check "$demo" >&2

echo "== desktop entry and AppStream file" >&2
desktop-file-validate "$root/usr/share/applications/veneer.desktop"
# The menu entry starts the demo where the package puts it.
design=$(sed -n 's/^Exec=veneer --design //p' "$root/usr/share/applications/veneer.desktop")
[ "$design" = /usr/share/veneer/demo/Config.KEL ] && [ -f "$root$design" ] || {
  echo "package-check: the desktop entry starts '$design', not the packaged demo" >&2; exit 1; }
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >&2

echo "== the packaged demo, started by --design" >&2
trace="$root/trace.txt"
start_page="file://$root/usr/share/veneer/demo/pages/start.html"
XDG_CONFIG_HOME="$root/config" VENEER_TRACE=1 timeout 180 \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    cd /
    "$1" --design "$2" 2>"$3" & pid=$!
    for _ in $(seq 1200); do
      grep -q "^veneer: loaded browser=\"Main Web\" url=$4 ok=1" "$3" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  ' demo "$root/usr/bin/veneer" "$demo" "$trace" "$start_page"
if ! grep -q "^veneer: loaded browser=\"Main Web\" url=$start_page ok=1" "$trace"; then
  echo "package-check: the packaged demo did not load its start page; its stderr:" >&2
  cat "$trace" >&2
  exit 1
fi
echo "package-check: $deb is good" >&2
