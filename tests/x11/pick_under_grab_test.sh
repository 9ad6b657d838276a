#!/usr/bin/env bash
# On its own X server, with another client holding the pointer grab: Ctrl+Shift+P
# ends the pick at once instead of waiting, and once that grab is gone, a
# click on the program's own Red field is a click, not a pick, and the digits
# typed next go into the field. A pick started then works as before.
set -euo pipefail
program=$1
holder=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"
start_xvfb 120
work=$(mktemp -d)
holder_pid=
trap '[[ -n $holder_pid ]] && kill "$holder_pid" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

xsetroot -solid '#336699'
start_program "$program"
sleep 0.3
activate() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.2
}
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
    local i
    activate
    xdotool key alt+g
    for i in $(seq 25); do
        xdotool mousemove "$copy_x" "$copy_y" click 1
        sleep 0.2
        timeout 5 xclip -o -selection clipboard >"$work/clipboard" 2>/dev/null || true
        [[ $(cat "$work/clipboard") == "$1" ]] && { echo "fields give $1"; return 0; }
    done
    echo "expected $1, the clipboard holds: $(cat "$work/clipboard")"
    return 1
}

"$holder" >"$work/holder" &
holder_pid=$!
for _ in $(seq 50); do
    grep -q grabbed "$work/holder" && break
    sleep 0.1
done
grep -q grabbed "$work/holder" || { echo "the holder did not get the grab"; exit 1; }

# Refused: the pick is over, so a second Ctrl+Shift+P is a new pick that the
# program answers too, well before any time limit.
xdotool key ctrl+shift+p
sleep 0.5
xdotool key ctrl+shift+p
sleep 0.5
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null || true
holder_pid=

# The grab is free now; the next click and keys are the program's own.
xdotool mousemove "$red_x" "$red_y" click 1
sleep 0.2
xdotool key ctrl+a type 12
sleep 0.3
expect_code '#0C0000'

# And a pick now takes the pointer and the color under it.
activate
xdotool key ctrl+shift+p
sleep 0.5
xdotool mousemove 1000 740 click 1
sleep 0.3
expect_code '#336699'

quit_with_alt_x "$pid"
