#!/usr/bin/env bash
# Runs the title bar test natively on a headless Weston of its own.
set -euo pipefail
test_program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
WESTON_PID=
cleanup() {
    [[ -n $WESTON_PID ]] && kill "$WESTON_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$here/weston.sh"
start_weston
mkdir "$work/pictures"
# In the sanitizer build: libwayland-client and Qt's Wayland plugins, unloaded
# by then, keep allocations past the end that LeakSanitizer would report. The
# same windows' own memory is checked on the offscreen platform.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0
fi
env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_WAYLAND_DISABLE_WINDOWDECORATION \
    QT_QPA_PLATFORM=wayland QT_FONT_DPI=120 LC_ALL=C.UTF-8 \
    VELUMO_TITLE_BAR_PICTURES="${VELUMO_TITLE_BAR_PICTURES:-$work/pictures}" "$test_program"
