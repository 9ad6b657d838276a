#!/usr/bin/env bash
# On its own X server: Ctrl+Shift+P and a click on the root window painted
# #336699 put 51, 102, 153 into the fields; Esc and a right click cancel with
# nothing changed; a click on the program's own window takes its color; Ctrl+Shift+V takes a color from the X11 clipboard and
# leaves the fields alone when the clipboard names none. The fields are read
# back as the simple code that Alt+G writes and "Copy to clipboard" copies.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

xsetroot -solid '#336699'
start_program "$program"
activate() { wait_until_focused "$window"; }
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
copy_x=$((X + 118 + 67))
copy_y=$((Y + HEIGHT - 395 + 153 + 14))

# Generates the simple code and copies it until the clipboard holds the
# expected text: Alt+G generates only when its animated click ends.
expect_code() {
    activate
    xdotool key alt+g
    wait_for_clipboard "$1" xdotool mousemove "$copy_x" "$copy_y" click 1
    echo "fields give $1"
}

pick_at() { # x y button
    activate
    xdotool key ctrl+shift+p
    wait_for_pick_start
    xdotool mousemove "$1" "$2" click "$3"
    wait_for_pick_end
}

# Far from the window (which stands at the top left of the screen).
pick_at 1000 740 1
expect_code '#336699'

# Cancelled: another root color, and neither Esc nor a right click takes it.
xsetroot -solid '#ff0000'
activate
xdotool key ctrl+shift+p
wait_for_pick_start
xdotool mousemove 1000 740 key Escape
wait_for_pick_end
expect_code '#336699'
pick_at 1000 740 3
expect_code '#336699'

# The program's own window is on the screen too: the sample page's Silver
# background, beside its labels.
pick_at $((X + 200)) $((Y + HEIGHT - 395 + 100)) 1
expect_code '#C0C0C0'

# Paste from the X11 clipboard, then a text that names no color.
printf 'rgb(255 128 64)' | xclip -selection clipboard
wait_for_clipboard 'rgb(255 128 64)'
activate
xdotool key ctrl+shift+v
expect_code '#FF8040'
printf 'not a color' | xclip -selection clipboard
wait_for_clipboard 'not a color'
activate
xdotool key ctrl+shift+v
expect_code '#FF8040'

quit_with_alt_x "$pid"
