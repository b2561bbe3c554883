#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that the trainer needs to build, test and run, and configures a build.
# Usage: scripts/setup.sh [--list] [--package-tools] [--ci-tools] [--clang] [--look-tools]
#   [BUILD_DIR [extra cmake arguments]]
# --package-tools also installs what the Debian package is made with; --ci-tools adds what CI checks the
# installed trainer and its package with; --clang adds Debian's clang, its sanitizers and libFuzzer;
# --look-tools what screenshots under Xvfb need. Without BUILD_DIR it only installs the packages. --list
# prints the packages it would install, one a line, and does nothing else.
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: qt_add_translations, lupdate and lrelease; qt6-translations-l10n:
# Qt's own translations, which the trainer loads.
# qt6-multimedia-dev: the chart lamp's tone (its runtime, libqt6multimedia6, comes with it).
packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n libgl-dev fonts-liberation fonts-urw-base35)
# libosmium (header-only) reads OSM XML and PBF files of OpenSeaMap lights, with protozero, zlib, bzip2 and
# expat; osmium-tool makes the PBF that the OpenSeaMap benchmark reads.
packages+=(libosmium2-dev libprotozero-dev zlib1g-dev libbz2-dev libexpat1-dev osmium-tool)
# The accessibility check (tests/accessibility/run.sh) walks the window over AT-SPI.
packages+=(python3-pyatspi at-spi2-core dbus-daemon)
# ENC cells (IHO S-57) are read through GDAL's S-57 driver; its object and attribute tables come with
# gdal-data, on which the library depends.
packages+=(libgdal-dev gdal-data)
list=""
while [ $# -gt 0 ]; do
  case "$1" in
    --list) list=1 ;;
    # dpkg-shlibdeps finds the package's dependencies; CPack's DEB generator runs file on every file it packs.
    --package-tools) packages+=(dpkg-dev file) ;;
    # Validators of the desktop entry and the metainfo, and lintian.
    --ci-tools) packages+=(dpkg-dev desktop-file-utils appstream lintian) ;;
    # To look at the pictures and windows: tools/contact_sheet.sh and screenshots under Xvfb.
    --look-tools) packages+=(imagemagick xvfb openbox xdotool) ;;
    # libclang-rt-14-dev: the sanitizers' and libFuzzer's runtimes; python3 writes the fuzzers' seeds.
    # gdal-bin's ogr2ogr cuts the ENC fuzzer's seed cells from the test cell.
    --clang) packages+=(clang libclang-rt-14-dev python3 gdal-bin) ;;
    *) break ;;
  esac
  shift
done

if [ -n "$list" ]; then printf '%s\n' "${packages[@]}"; exit 0; fi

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

if [ $# -eq 0 ]; then exit 0; fi
build_dir=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$build_dir" -G Ninja "$@"
