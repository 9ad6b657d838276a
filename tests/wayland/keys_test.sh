#!/usr/bin/env bash
# Starts the real program natively on Weston, which runs in a window on its own
# X server and so takes real keys and clicks from xdotool (headless Weston has
# no input devices): Alt+G and "Copy to clipboard" put the colour code on the
# Wayland clipboard, F1 opens the help at its contents page, and Alt+X ends
# the program with status 0.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../x11/xvfb.sh"
source "$here/weston.sh"
start_xvfb 96
work=$(mktemp -d)
WESTON_PID= pid= dump_pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    [[ -n $dump_pid ]] && kill "$dump_pid" 2>/dev/null
    [[ -n $WESTON_PID ]] && kill "$WESTON_PID" 2>/dev/null
    kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_weston x11
weston-debug proto -o "$work/proto.log" 2>/dev/null &
dump_pid=$!
sleep 0.2
# Starts the program and waits for its main window on the output: sets pid,
# cx and cy (the client area below the menu bar on the X screen), or fails.
start_main() {
    env -u DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=wayland QT_FONT_DPI=120 \
        LC_ALL=C.UTF-8 "$program" 2>"$work/program.log" &
    pid=$!

    xdotool mousemove 1000 740
    geometry=
    for _ in $(seq 50); do
        sleep 0.2
        screenshot "$work/screen.png" || continue
        geometry=$(window_geometry "$work/screen.png")
        [[ $geometry == "517 449 "* ]] && break
    done
    read -r w h x y <<<"$geometry"
    [[ "$w $h" == "517 449" ]] || { echo "no main window on the output: $geometry"; exit 1; }
    # Weston's output stands at the top left of the X screen; the client area
    # begins below Qt's 30-pixel title bar and the 21-pixel menu bar.
    cx=$((x + 3)) cy=$((y + 30 + 21))
}
start_main

xdotool mousemove $((cx + 57)) $((cy + 167)) click 1
sleep 0.2

# "Copy to clipboard" stands at 118,153 (135 x 29); Alt+G generates only when
# its animated click ends, so the first copy may be early.
copy_expecting() {
    local i
    for i in $(seq 25); do
        xdotool mousemove $((cx + 118 + 67)) $((cy + 153 + 14)) click 1
        sleep 0.2
        timeout 5 wl-paste --no-newline >"$work/clipboard" 2>/dev/null || true
        [[ $(cat "$work/clipboard") == "$1" ]] && return 0
    done
    echo "clipboard holds:"
    od -c "$work/clipboard"
    return 1
}
xdotool key alt+g
copy_expecting '#000000'
echo "clipboard: $(cat "$work/clipboard")"

# wl-paste reads the clipboard through a window of its own, which took the
# keyboard; a click gives it back to the main window.
xdotool mousemove $((cx + 57)) $((cy + 167)) click 1
sleep 0.3
kill -0 "$pid" || { echo "the program ended before Alt+X"; exit 1; }
quit_with_alt_x "$pid"
pid=

# A second run for the help; it ends by signal, since the help viewer
# stands over the main window.
start_main
xdotool mousemove $((cx + 57)) $((cy + 167)) click 1
xdotool key F1
for _ in $(seq 50); do
    grep -q 'set_title("Velumo Help: Contents")' "$work/proto.log" && break
    sleep 0.2
done
grep -q 'set_title("Velumo Help: Contents")' "$work/proto.log" ||
    { echo "F1 did not open the help at its contents page"; exit 1; }
echo "help viewer is at the contents page"
