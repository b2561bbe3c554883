#!/usr/bin/env bash
# Installs the Debian 12 packages that the trainer needs to build, test and run, and configures a build.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation fonts-urw-base35)
# The accessibility check (tests/accessibility/run.sh) walks the window over AT-SPI.
packages+=(python3-pyatspi at-spi2-core dbus-daemon)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

build_dir=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$build_dir" -G Ninja "$@"
