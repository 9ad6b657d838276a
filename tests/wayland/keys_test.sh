#!/usr/bin/env bash
# Starts the real program natively on Weston running in a window of its own X
# server, which takes real keys and clicks from xdotool (headless Weston has
# no input devices): Alt+X ends the program with status 0, F1 opens the help
# at its contents page, and a click on the maximise button of Qt's title bar
# leaves the window at its size and place.
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../x11/xvfb.sh"
# In the sanitizer build: libwayland-client and Qt's Wayland plugins keep
# allocations past the end that LeakSanitizer would report; the windows' own
# memory is checked on the offscreen platform.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# Its end stops Weston before the X server: Weston's X11 backend left
# without its server would spin.
begin_x11_test 96
source "$here/weston.sh"
start_weston x11
start_protocol_log

# Starts the program and waits for its main window; the new window has
# Weston's keyboard, and Weston's own window the X keyboard.
start_main() {
    env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORMTHEME -u QT_SCALE_FACTOR \
        -u QT_SCREEN_SCALE_FACTORS -u QT_WAYLAND_DISABLE_WINDOWDECORATION -u QT_WAYLAND_DECORATION \
        QT_QPA_PLATFORM=wayland QT_FONT_DPI=120 LC_ALL=C.UTF-8 "$program" 2>"$work/program.log" &
    pid=$!
    # A window coming up, as the X11 tests wait for it: 20 s on a busy machine.
    wait_for_request 'set_title("Velumo 1.0")' 20
    weston_window=$(timeout 20 xdotool search --sync --class weston | head -n 1)
    wait_until_focused "$weston_window"
    wait_for_request 'wl_keyboard@[0-9]*\.enter'
    wait_for 20 "the window made active" activated
}
# Whether the window is active. Qt makes it so only once it has taken the
# compositor's configure that follows the keyboard's enter (its acknowledgment
# shows that) and the compositor has answered the roundtrip Qt starts then; a
# key that comes before finds no active window for its shortcut.
activated() {
    tr -d '\0' <"$work/proto.log" | awk '
        /wl_keyboard@[0-9]+\.enter/ { entered = 1; next }
        !entered { next }
        /xdg_surface@[0-9]+\.ack_configure/ { acked = 1 }
        !id && match($0, /wl_display@1\.sync\(new id wl_callback@[0-9]+\)/) {
            id = substr($0, RSTART, RLENGTH); sub(/.*@/, "", id); sub(/\)/, "", id); next
        }
        id && index($0, "wl_callback@" id ".done(") { answered = 1 }
        END { exit !(acked && answered) }'
}

start_main
xdotool key alt+x
status=
if wait_for 10 "the program to end after Alt+X" exited "$pid"; then
    wait "$pid" && status=0 || status=$?
fi
pid=
[[ $status == 0 ]] || { echo "Alt+X did not end the program with status 0 ('$status')"; cat "$work/program.log"; exit 1; }
echo "Alt+X ended the program with status 0"

# A second run for the help, ended by signal as the help stands over the
# main window.
: >"$work/proto.log"
start_main
xdotool key F1
# Without the help window: the program's log and its last requests but the drawing.
wait_for_request 'set_title("Velumo Help: Contents")' 20 || {
    echo "F1 opened no help window; the program's log and its last requests:"
    cat "$work/program.log"
    tr -d '\0' <"$work/proto.log" | grep -v 'wl_pointer\|frame\|damage\|attach\|wl_buffer\|wl_callback\|wl_shm' | tail -80
    exit 1
}
echo "F1 opened the help at its contents page"

# A third run for the maximise button, which Qt's title bar shows although the
# window cannot grow.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
: >"$work/proto.log"
start_main
# The pointer at the output's centre, which the window covers wherever Weston
# puts it, so the cursor adds nothing around the window in the pictures. It
# goes elsewhere first, as Weston's pointer starts wherever it likes and only
# a motion of the X pointer moves it. Then the window's place once two
# pictures agree on it.
xdotool mousemove --window "$weston_window" 10 10
# A fixed time: Weston tells no client of a motion that ends over no window,
# and the log is cleared for the next one.
sleep 0.2
: >"$work/proto.log"
xdotool mousemove --window "$weston_window" 450 350
wait_for_request 'wl_pointer@[0-9]*\.\(enter\|motion\)'
# Sets geometry once two pictures a moment apart agree on the window's.
settled_geometry() { # picture
    local previous=
    geometry=
    for _ in $(seq 50); do
        sleep 0.2
        screenshot "$1" || continue
        previous=$geometry
        geometry=$(window_geometry "$1")
        [[ -n $previous && $geometry == "$previous" ]] && return 0
    done
    echo "no two pictures agree on the window"
    return 1
}
settled_geometry "$work/before.png"
read -r w h x y <<<"$geometry"
# Qt 6.4's title bar: 18-pixel buttons 5 pixels apart, maximise the second
# from the right, in a bar 30 pixels high. Weston's X11 backend moves its
# pointer by the X pointer's motions, so the two can stand apart; the pointer
# goes where the window says it is over the button's centre.
want="$((w - 2 * 18 - 3 * 5 + 9)) 15"
: >"$work/proto.log"
xdotool mousemove --window "$weston_window" $((x + w - 2 * 18 - 3 * 5 + 9)) $((y + 15))
# Where the last motion the window was told of stands, as "x y".
last_motion() {
    tr -d '\0' <"$work/proto.log" |
        sed -n 's/.*wl_pointer@[0-9]*\.motion([0-9]*, \(-\{0,1\}[0-9]*\)\.[0-9]*, \(-\{0,1\}[0-9]*\)\.[0-9]*).*/\1 \2/p' | tail -n 1
}
motion_to_want() { at=$(last_motion) && [[ $at == "$want" ]]; }
for _ in $(seq 10); do
    wait_for_request 'wl_pointer@[0-9]*\.motion'
    # Short of the place, once every motion of this move has come in.
    wait_for 2 "a motion to $want" motion_to_want >/dev/null && break
    read -r ax ay <<<"$at"
    read -r wx wy <<<"$want"
    : >"$work/proto.log"
    xdotool mousemove_relative -- $((wx - ax)) $((wy - ay))
done
[[ $at == "$want" ]] || { echo "the pointer stands at $at in the window, not at $want"; exit 1; }
: >"$work/proto.log"
xdotool click 1
wait_for_request 'set_maximized()'
# Weston answers with a configure to the size of its whole output, which the
# program acknowledges and answers with a new frame; the log may show its
# commit late, so the pictures tell when the window has settled.
wait_for 10 "the configure acknowledged and a new frame" \
    in_order 'xdg_toplevel@[0-9]*\.configure(900, 700' 'xdg_surface@[0-9]*\.ack_configure' 'wl_surface@[0-9]*\.damage'
settled_geometry "$work/after.png"
after=$geometry
[[ $after == "$w $h $x $y" ]] || { echo "maximised, the window went from $w $h $x $y to $after"; exit 1; }
echo "the maximise button left the window at ${w}x$h at $x,$y"
