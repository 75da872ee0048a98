#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the game need, skipping those present.
set -euo pipefail

packages=(
  # build
  cmake g++ ninja-build pkg-config
  # engine libraries
  libsdl2-dev libsdl2-mixer-dev libopenmpt-dev libgl-dev libgl1-mesa-dri libx11-dev
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libwebp-dev libstb-dev
  libfreetype-dev libharfbuzz-dev libjsoncpp-dev libutfcpp-dev fonts-dejavu-core
  # the art build
  librsvg2-dev libcairo2-dev
  # the sound build
  libvorbis-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
  # the fuzz build
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
