#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools that CPack's Debian generator runs come from packages that setup.sh --package-tools installs,
# so that scripts/package works on a fresh system; scripts/check installs them too, since this test calls
# them. Usage: package_tools.sh SOURCE_DIR
set -euo pipefail
listed=$("$1/scripts/setup.sh" --list --package-tools)
checked=$("$1/scripts/check" --list)
status=0
# file: CPack types every packed file with it; dpkg-shlibdeps: the package's library dependencies.
for tool in file dpkg-shlibdeps; do
  path=$(command -v "$tool") || { echo "$tool is not installed here, so its package cannot be checked"; exit 1; }
  package=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1) \
    || package=$(dpkg -S "$path" | head -n1 | cut -d: -f1)
  if ! grep -qx "$package" <<<"$listed"; then
    echo "scripts/setup.sh --package-tools does not install $package, which gives $tool"
    status=1
  fi
  if ! grep -qx "$package" <<<"$checked"; then
    echo "scripts/check does not install $package, which gives $tool to this test"
    status=1
  fi
done
exit $status
