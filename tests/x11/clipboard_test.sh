#!/usr/bin/env bash
# On its own X server: Alt+G writes the color code, a click on "Copy to
# clipboard" puts it on the real X11 clipboard as plain text with line feeds,
# and Alt+X ends the program with status 0.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"
start_xvfb 120
work=$(mktemp -d)
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

start_program "$program"
sleep 0.3
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.2

# "Copy to clipboard" stands at 118,153 (135 x 29) in the client area, which
# is the bottom 395 pixels of the window at 120 dpi, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
copy_x=$((X + 118 + 67))
copy_y=$((Y + HEIGHT - 395 + 153 + 14))

# Clicks Copy until the clipboard holds the expected file's bytes: Alt+G
# generates only when its animated click ends, so the first copy may be early.
copy_expecting() {
    local i
    for i in $(seq 25); do
        xdotool mousemove "$copy_x" "$copy_y" click 1
        sleep 0.2
        timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || true
        cmp -s "$work/clipboard" "$1" && return 0
    done
    echo "clipboard holds:"
    od -c "$work/clipboard"
    return 1
}

# The simple color of the untouched mixer.
printf '#000000' >"$work/simple"
xdotool key alt+g
copy_expecting "$work/simple"
echo "clipboard: $(cat "$work/clipboard")"
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS)
echo "targets: $(echo "$targets" | tr '\n' ' ')"
grep -qx -e 'UTF8_STRING' -e 'text/plain' -e 'text/plain;charset=utf-8' <<<"$targets" ||
    { echo "no plain text among the targets"; exit 1; }

# The complete CSS set: five lines, each ending in a line feed, no carriage return.
printf 'BODY\t\t{background-color: Silver; color: Black;}\nA:LINK\t\t{color: Blue;}\nA:VISITED\t{color: Purple;}\nA:ACTIVE\t{color: Red;}\nA:HOVER \t{color: Red;}\n' >"$work/css"
xdotool key alt+c
sleep 0.3
xdotool key alt+g
copy_expecting "$work/css"

quit_with_alt_x "$pid"
