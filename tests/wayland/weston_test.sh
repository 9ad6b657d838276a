#!/usr/bin/env bash
# Runs the decorations test natively on a headless Weston of its own, at 120
# and 96 dpi. Weston offers no decorations of its own, so every window carries
# Qt's. Weston's own pictures then show each window at the frame size Qt gives
# it, title bar included, still so after the request to maximise it, and every
# window with the same border.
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
# In the sanitizer build: libwayland-client and Qt's Wayland plugins, unloaded
# by then, keep allocations past the end that LeakSanitizer would report. The
# same windows' own memory is checked on the offscreen platform.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

failed=0
fail() { echo "FAIL at $dpi dpi: $*"; failed=1; }

# The color of one pixel of a picture.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}

for dpi in 120 96; do
    start_weston
    pictures=${VELUMO_DECORATION_PICTURES:-$work/pictures}/weston-$dpi
    rm -rf "$pictures" && mkdir -p "$pictures"
    # No session bus and no platform theme from outside: nothing but Qt and
    # the compositor has a say in the decorations.
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
        -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_WAYLAND_DISABLE_WINDOWDECORATION \
        -u QT_WAYLAND_DECORATION -u QT_WAYLAND_SHELL_INTEGRATION \
        QT_QPA_PLATFORM=wayland QT_FONT_DPI="$dpi" LC_ALL=C.UTF-8 VELUMO_DECORATION=qt \
        VELUMO_COMPOSITOR=weston VELUMO_PICTURES="$pictures" \
        VELUMO_WINDOW_SHOWN="$here/window_shown.sh" "$test_program" || fail "the test program failed"

    # Each picture shows the window alone on the background, as large as its
    # frame; the left border, half-way down, has the same color on all.
    border=
    shots=0
    while read -r name width height; do
        shots=$((shots + 1))
        read -r w h x y <<<"$(window_geometry "$pictures/$name.png")"
        echo "$dpi dpi: $name frame ${width}x$height, on the screen ${w}x$h at $x,$y"
        [[ "$w $h" == "$width $height" ]] || fail "$name shows as ${w}x$h, its frame is ${width}x$height"
        color=$(pixel "$pictures/$name.png" "$((x + 1))" "$((y + h / 2))")
        [[ -z $border ]] && border=$color
        [[ $color == "$border" ]] || fail "$name has a border of $color, the first window $border"
    done <"$pictures/frames.txt"
    # Three fixed windows before and after the request to maximise, and the help viewer.
    ((shots == 7)) || fail "$shots pictures, want 7"

    kill "$WESTON_PID"
    wait 2>/dev/null || true
    WESTON_PID=
    rm -rf "$work/runtime"
done
exit $failed
