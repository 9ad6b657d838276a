#!/usr/bin/env bash
# Runs a QtTest program on an X server of its own at 96 dpi, on the xcb platform.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"
start_xvfb 96
status=0
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$@" || status=$?
exit "$status"
