# Sourced by the X11 tests: the start they share, and the waits they share.
# begin_x11_test gives the test a temporary folder $work and an X server of
# its own; when the test ends, whatever it started in the background stops
# and the folder goes. Each wait is for a condition up to a deadline rather
# than for a fixed time, so a busy machine makes a test slower, not wrong.

source "$(dirname "${BASH_SOURCE[0]}")/../wait.sh"

# Starts Xvfb with the given resolution in Xft.dpi and screen size (1024x768
# unless told) and stops it when the caller ends. The server itself takes a
# display no other server holds and names it once it accepts clients, so
# any number of tests can start theirs at the same time.
start_xvfb() {
    local dpi=${1:-120} size=${2:-1024x768} named
    named=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$named" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
    if ! wait_for 10 "Xvfb to name its display" grep -qx '[0-9][0-9]*' "$named"; then
        rm -f "$named"
        return 1
    fi
    export DISPLAY=:$(<"$named")
    rm -f "$named"
    echo "Xft.dpi: $dpi" | xrdb -merge
}

# The start of an X11 test: its folder, its X server (arguments as for
# start_xvfb), and the end that clears both away.
begin_x11_test() { # [dpi] [size]
    work=$(mktemp -d)
    start_xvfb "$@"
    trap end_x11_test EXIT
}
# Stops what the test still runs in the background (the program, the other
# clients, the X server last, so that none of them is left without it) and
# removes the folder. Nothing here may fail: the test's status is its own.
end_x11_test() {
    local job clients=()
    for job in $(jobs -pr); do
        [[ $job == "$XVFB_PID" ]] || clients+=("$job")
    done
    if ((${#clients[@]})); then
        kill "${clients[@]}" 2>/dev/null || true
        wait "${clients[@]}" 2>/dev/null || true
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

# Prints the id of the program's visible main window once it is mapped.
wait_for_window() {
    xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Whether the window shows more than a handful of colors: drawn, not the
# root window's background still showing through it.
window_drawn() {
    local colors
    colors=$(import -window "$1" ppm:- 2>/dev/null | convert ppm:- -unique-colors -format '%w' info:-) ||
        return 1
    ((colors > 8))
}

# Gives the window the keyboard and waits until the server says it has it.
# Qt sees the focus change before any key pressed afterwards, as the server
# sends it both in order.
wait_until_focused() {
    xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1"
    wait_for 10 "the keyboard focus on window $1" focused "$1"
}
focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Whether the program with the given pid has ended.
exited() { ! kill -0 "$1" 2>/dev/null; }

# Presses Alt+X in the focused window and checks that the program with the
# given pid ends with status 0.
quit_with_alt_x() {
    local pid=$1 status=0
    xdotool key alt+x
    if ! wait_for 10 "the program to end after Alt+X" exited "$pid"; then
        kill "$pid"
        return 1
    fi
    wait "$pid" || status=$?
    echo "exit status $status"
    [[ $status == 0 ]]
}

# Starts the program in the background on this X server, whatever platform
# the caller's environment names, and waits for its main window to be mapped
# and drawn: sets pid and window, or fails.
# No session bus from outside either: nothing of the caller's desktop has a
# say in the window.
start_program() {
    env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    window=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'Velumo 1.0'")
    [[ -n $window ]] || { echo "no window"; return 1; }
    wait_for 20 "the main window drawn" window_drawn "$window"
}

# The clipboard's text, kept whole: trailing line feeds too.
clipboard_text() {
    clipboard=$(timeout 5 xclip -o -selection clipboard 2>/dev/null; echo .) || true
    clipboard=${clipboard%.}
}

# Runs the command (if any), then whether the clipboard holds the text.
clipboard_holds() { # text [command...]
    local want=$1
    shift
    (($# == 0)) || "$@" || true
    clipboard_text
    [[ $clipboard == "$want" ]]
}
# Runs the command (if any) and reads the clipboard until it holds exactly
# the text given; fails showing what it holds.
wait_for_clipboard() { # text [command...]
    wait_for 15 "the clipboard to hold $(printf '%q' "$1")" clipboard_holds "$@" ||
        { echo "it holds $(printf '%q' "$clipboard")"; return 1; }
}

# Whether the picker's loupe is up: a mapped tooltip window that belongs to
# a window standing on no screen pixel, the picker's helper.
loupe_shown() {
    local id owner
    for id in $(xdotool search --onlyvisible --classname '^velumo$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_TOOLTIP' || continue
        owner=$(xprop -id "$id" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$') || continue
        xwininfo -id "$owner" | grep -q 'geometry 1x1+-10+-10' && return 0
    done
    return 1
}
# A pick that has taken the pointer, the keyboard and its still of the
# screen shows the loupe; an ended one hides it.
wait_for_pick_start() { wait_for 10 "the pick to start (its loupe)" loupe_shown; }
wait_for_pick_end() { wait_for 10 "the pick to end (its loupe gone)" loupe_hidden; }
loupe_hidden() { ! loupe_shown; }

# Where the pointer stands, as "x y".
pointer_at() { xdotool getmouselocation | sed -E 's/x:([0-9-]+) y:([0-9-]+).*/\1 \2/'; }
# Whether the pointer stands anywhere but the given "x y".
pointer_moved_from() { [[ $(pointer_at) != "$1" ]]; }

# The color of one screen pixel, as #RRGGBB.
screen_pixel() { # x y
    import -window root ppm:- 2>/dev/null | convert ppm:- -crop "1x1+$1+$2" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}
pixel_is() { [[ $(screen_pixel "$1" "$2") == "$3" ]]; }

# A checksum of the pixels of part of the window (WxH+X+Y within it).
region_sum() { # window geometry
    import -window "$1" ppm:- 2>/dev/null | convert ppm:- -crop "$2" +repage -depth 8 rgb:- | md5sum
}
region_differs() { [[ $(region_sum "$1" "$2") != "$3" ]]; }
# Waits until that part of the window no longer shows what it showed as the
# given checksum.
wait_for_region_change() { # window geometry sum what
    wait_for 10 "$4" region_differs "$1" "$2" "$3"
}

# Logs the server's notes on the top-level windows (made, mapped, unmapped)
# to $work/windows.log, so a window that comes and goes at once is seen too.
# Started before the program: its main window's note shows the log is live.
watch_windows() {
    xev -root -event substructure >"$work/windows.log" 2>&1 &
    WATCH_PID=$!
}
# Whether the log has seen the window mapped.
seen_mapped() { grep -q "window $(printf '0x%x' "$1"), override" "$work/windows.log"; }
# How many times the picker's helper, made one pixel large off the screen,
# has been unmapped: once for each pick ended.
picks_ended() {
    local helper
    helper=$(grep -o 'window 0x[0-9a-f]*, (-10,-10), width 1, height 1' "$work/windows.log" |
        head -n 1 | grep -o '0x[0-9a-f]*') || { echo 0; return 0; }
    grep -A1 '^UnmapNotify event.*synthetic NO' "$work/windows.log" | grep -c "window $helper," || true
}
