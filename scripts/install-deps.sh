#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any of them is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev libgl-dev libjpeg-dev
  libbenchmark-dev
  libxcb-shape0-dev libxcb1-dev
  xvfb xauth xdotool imagemagick fonts-dejavu-core pulseaudio pulseaudio-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
