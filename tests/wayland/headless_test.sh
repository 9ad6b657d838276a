#!/usr/bin/env bash
# Starts the real program natively on a headless Weston at 120 and 96 dpi: the
# compositor's own picture of its output shows the window at its fixed client
# size with a black swatch, framed by Qt's decoration (Weston has none of its
# own to offer), and the window tells the compositor it cannot be resized. Headless Weston has no input devices, so no key can reach the
# program here; each run ends with SIGTERM.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
WESTON_PID= pid= dump_pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    [[ -n $dump_pid ]] && kill "$dump_pid" 2>/dev/null
    [[ -n $WESTON_PID ]] && kill "$WESTON_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$here/weston.sh"

failed=0
fail() { echo "FAIL at $dpi dpi: $*"; failed=1; }

# dpi, then the client area (menu bar included) as the X11 tests see it.
while read -r dpi width height; do
    start_weston
    start_protocol_log
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_WAYLAND_DISABLE_WINDOWDECORATION -u QT_WAYLAND_DECORATION \
        QT_QPA_PLATFORM=wayland QT_FONT_DPI="$dpi" LC_ALL=C.UTF-8 "$program" 2>"$work/program.log" &
    pid=$!

    # Qt's decoration: a border of 3 pixels at the sides and at the bottom,
    # and its title bar above the client area.
    border=3
    geometry=
    shown_whole() {
        screenshot "$work/screen.png" || return 1
        geometry=$(window_geometry "$work/screen.png")
        [[ $geometry == "$((width + 2 * border)) "* ]]
    }
    wait_for 20 "the window on the output" shown_whole || true
    echo "$dpi dpi: window with its decoration at $geometry"
    read -r w h x y <<<"$geometry"
    [[ $w == "$((width + 2 * border))" ]] || fail "window is $w wide, want $width and the borders"
    bar=$((h - height - border))
    ((bar > 10 && bar < 60)) || fail "title bar is $bar high"

    # The swatch (4,116 106 x 102 below the menu bar at 120 dpi) at its centre.
    read -r sx sy < <(awk -v w="$width" -v h="$height" 'BEGIN { s = w / 511; printf "%d %d\n", 57 * s, h - 228 * s }')
    swatch=$(convert "$work/screen.png" -crop "1x1+$((x + border + sx))+$((y + bar + sy))" -depth 8 txt:- | tail -n 1)
    echo "$dpi dpi: swatch pixel $swatch"
    [[ $swatch == *"#000000"* ]] || fail "swatch is not black"

    # What the window asked of the compositor: min == max is a window that
    # cannot be resized, so it has nothing to maximise.
    for request in set_min_size set_max_size; do
        asked=$(sed -n "s/.*xdg_toplevel@[0-9]*\.$request(\([0-9]*\), \([0-9]*\)).*/\1x\2/p" "$work/proto.log" | tail -n 1)
        echo "$dpi dpi: $request $asked"
        [[ $asked == "${width}x$height" ]] || fail "$request is '$asked', want ${width}x$height"
    done
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Velumo 1.0")' "$work/proto.log" || fail "no title Velumo 1.0"

    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    kill "$dump_pid" "$WESTON_PID"
    wait 2>/dev/null || true
    dump_pid= WESTON_PID=
    rm -rf "$work/runtime"
    [[ $failed == 0 ]] || cat "$work/program.log"
done <<'TABLE'
120 511 416
96 375 307
TABLE
exit $failed
