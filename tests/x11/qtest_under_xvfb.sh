#!/usr/bin/env bash
# Runs a QtTest program on an X server of its own at 96 dpi, on the xcb platform.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 96
status=0
env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$@" || status=$?
exit "$status"
