#!/usr/bin/env bash
# On its own X server, with another client holding the pointer grab: Ctrl+Shift+P
# ends the pick at once instead of waiting, and once that grab is gone, a
# click on the program's own Red field is a click, not a pick, and the digits
# typed next go into the field. A pick started then works as before.
set -euo pipefail
program=$1
holder=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

xsetroot -solid '#336699'
watch_windows
start_program "$program"
wait_for 10 "the window log to see the main window" seen_mapped "$window"
activate() { wait_until_focused "$window"; }
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
client_y=$((Y + HEIGHT - 395))
copy_x=$((X + 118 + 67))
copy_y=$((client_y + 153 + 14))
red_x=$((X + 258 + 198 + 22))
red_y=$((client_y + 116 + 6 + 13))

# Generates the simple code and copies it until the clipboard holds the
# expected text: Alt+G generates only when its animated click ends.
expect_code() {
    activate
    xdotool key alt+g
    wait_for_clipboard "$1" xdotool mousemove "$copy_x" "$copy_y" click 1
    echo "fields give $1"
}

"$holder" >"$work/holder" &
holder_pid=$!
wait_for 10 "the holder to get the grab" grep -q grabbed "$work/holder"

# Refused: the pick is over, its helper window gone again, so a second
# Ctrl+Shift+P is a new pick that the program answers too, well before the
# pick's time limit of a minute.
picks_over() { (($(picks_ended) == $1)); }
xdotool key ctrl+shift+p
wait_for 10 "the program to end the refused pick" picks_over 1
xdotool key ctrl+shift+p
wait_for 10 "the program to end the second refused pick" picks_over 2
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true

# The grab is free now; the next click and keys are the program's own: the
# swatch shows the 12 typed into Red.
xdotool mousemove "$red_x" "$red_y" click 1
xdotool key ctrl+a type 12
wait_for 10 "the swatch to show #0C0000" pixel_is $((X + 57)) $((client_y + 167)) '#0C0000'
expect_code '#0C0000'

# And a pick now takes the pointer and the color under it.
activate
xdotool key ctrl+shift+p
wait_for_pick_start
xdotool mousemove 1000 740 click 1
wait_for_pick_end
expect_code '#336699'

quit_with_alt_x "$pid"
