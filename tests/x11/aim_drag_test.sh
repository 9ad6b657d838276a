#!/usr/bin/env bash
# On its own X server, with real keys and a real pointer: over a root window
# striped one pixel red, one pixel blue, the picker's arrow keys move exactly
# one pixel (Shift: ten) and Enter takes the pixel under the pointer; Esc
# leaves the fields alone. Then the swatch dragged onto the sample page's
# background gives it the swatch color, read back by picking it, and dragged
# onto another program gives it #RRGGBB and the color itself. The fields
# are read back as the simple code that Alt+G writes and "Copy to clipboard"
# copies.
set -euo pipefail
program=$1
drop_probe=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

# Even columns red, odd ones blue.
printf '#define s_width 2\n#define s_height 1\nstatic unsigned char s_bits[] = {\n   0x01};\n' >"$work/stripes.xbm"
xsetroot -bitmap "$work/stripes.xbm" -fg '#ff0000' -bg '#0000ff'
start_program "$program"
activate() { wait_until_focused "$window"; }
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((Y + HEIGHT - 395))
copy_x=$((X + 118 + 67))
copy_y=$((top + 153 + 14))

expect_code() {
    activate
    xdotool key alt+g
    wait_for_clipboard "$1" xdotool mousemove "$copy_x" "$copy_y" click 1
    echo "fields give $1"
}

# Starts a pick with the pointer at x y and presses the keys, each once the
# one before has had its effect: an arrow moved the pointer, the last key
# ended the pick.
pick_with_keys() {
    local x=$1 y=$2
    shift 2
    activate
    xdotool mousemove "$x" "$y"
    xdotool key ctrl+shift+p
    wait_for_pick_start
    local key at
    for key in "$@"; do
        at=$(pointer_at)
        xdotool key "$key"
        case $key in
        *Left | *Right | *Up | *Down) wait_for 10 "$key to move the pointer" pointer_moved_from "$at" ;;
        esac
    done
    wait_for_pick_end
}

pick_with_keys 1000 700 Return
expect_code '#FF0000'
pick_with_keys 1000 700 Right Return
expect_code '#0000FF'
pick_with_keys 1001 700 Left Left Left space
expect_code '#FF0000'
pick_with_keys 1000 700 Left Return
expect_code '#0000FF'
pick_with_keys 1000 700 shift+Right shift+Down Return
expect_code '#FF0000'
pick_with_keys 1000 700 Right Right Right Escape
expect_code '#FF0000'

# Blue into the fields, then the swatch dragged onto the page's background.
pick_with_keys 1001 700 Return
expect_code '#0000FF'
swatch_x=$((X + 4 + 53))
swatch_y=$((top + 116 + 51))
page_x=$((X + 200))
page_y=$((top + 100))
# Presses the left button on the swatch, moves in steps to x y and lets go.
# The steps are paced as a hand moves, and the button held a moment at the
# end: the drop goes where the target last answered a position, and nothing
# outside the two programs shows when that answer came.
drag_swatch_to() {
    activate
    xdotool mousemove "$swatch_x" "$swatch_y" mousedown 1
    local step
    for step in $(seq 1 10); do
        xdotool mousemove $((swatch_x + ($1 - swatch_x) * step / 10)) \
            $((swatch_y + ($2 - swatch_y) * step / 10))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
}
drag_swatch_to "$page_x" "$page_y"
wait_for 10 "the page's background to turn blue" pixel_is "$page_x" "$page_y" '#0000FF'
# Red into the fields, then the page's background picked: blue again.
pick_with_keys 1000 700 Return
expect_code '#FF0000'
pick_with_keys "$page_x" "$page_y" Return
expect_code '#0000FF'

# Blue dragged out to another program, which prints what the drop carried.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 "$drop_probe" 780 420 200 200 \
    >"$work/dropped" &
probe_pid=$!
timeout 10 xdotool search --sync --onlyvisible --name '^drop probe$' >/dev/null
drag_swatch_to 880 520
wait_for 10 "the other program to take the drop and end" exited "$probe_pid" || true
kill "$probe_pid" 2>/dev/null || true
printf 'text: #0000FF\ncolor: #0000ff\n' >"$work/expected"
if ! diff "$work/expected" "$work/dropped"; then
    echo "the other program got: $(cat "$work/dropped")"
    exit 1
fi
echo "the other program got #0000FF as text and as a color"

quit_with_alt_x "$pid"
