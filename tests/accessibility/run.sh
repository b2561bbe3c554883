#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the trainer on the X display $DISPLAY with accessibility on, in a D-Bus session of its own with the
# AT-SPI bus, and walks it with atspi_check.py, or with the walk named by WALK (quiz_walk.py: the quiz of the
# learning window, by AT-SPI alone, the tone on). Usage: DISPLAY=:N [WALK=...] tests/accessibility/run.sh [PROGRAM]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../../build/check/bin/vardelume}
: "${DISPLAY:?set DISPLAY to an X server (Xvfb will do)}"
# The quiz keeps its progress in a data folder of the run's own, and the settings (the tone, the places of
# the windows) in a folder of its own, so no run finds what another left.
XDG_DATA_HOME=$(mktemp -d)
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME XDG_CONFIG_HOME
exec dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
  trainer=$!
  sleep 2
  status=0
  /usr/bin/python3 "$2" || status=$?
  kill $trainer 2>/dev/null || true
  kill $launcher 2>/dev/null || true
  exit $status
' run "$program" "$here/${WALK:-atspi_check.py}"
