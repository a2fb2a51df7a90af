#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any of them is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev libgl-dev libjpeg-dev
  libbenchmark-dev
  libxcb-shape0-dev libxcb1-dev libx11-dev
  xvfb xauth xdotool x11-utils openbox imagemagick fonts-dejavu-core pulseaudio pulseaudio-utils
  dpkg-dev desktop-file-utils appstream
  python3-xlib openssl dbus-daemon
)
# The installer's Windows backend is built with mingw-w64 and tested under
# Wine, and the Debian package is checked with lintian; what these recommend
# besides is not needed.
lean=(g++-mingw-w64-x86-64 wine64 lintian)

missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_lean < <(missing "${lean[@]}")
[ ${#missing_packages[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing_packages[*]} ${missing_lean[*]}" >&2
$sudo apt-get update -qq
if [ ${#missing_packages[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing_packages[@]}" >&2
fi
if [ ${#missing_lean[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing_lean[@]}" >&2
fi
