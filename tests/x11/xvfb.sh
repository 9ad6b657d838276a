# Sourced by the X11 tests: starts Xvfb on a free display with the given
# resolution in Xft.dpi and screen size (1024x768 unless told), and stops it
# when the test ends.
start_xvfb() {
    local dpi=${1:-120} size=${2:-1024x768}
    local n
    for n in $(seq 120 199); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        local i
        for i in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && break
            sleep 0.1
        done
        if xdpyinfo >/dev/null 2>&1; then
            trap 'kill "$XVFB_PID" 2>/dev/null' EXIT
            echo "Xft.dpi: $dpi" | xrdb -merge
            return 0
        fi
        kill "$XVFB_PID" 2>/dev/null
    done
    echo "no free X display" >&2
    return 1
}

# Prints the id of the program's visible main window once it is mapped.
wait_for_window() {
    xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Presses Alt+X in the focused window and checks that the program with the
# given pid ends with status 0.
quit_with_alt_x() {
    local pid=$1 status=0
    xdotool key alt+x
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "Alt+X did not end the program"
        kill "$pid"
        return 1
    fi
    wait "$pid" || status=$?
    echo "exit status $status"
    [[ $status == 0 ]]
}

# Starts the program in the background on this X server, whatever platform
# the caller's environment names, and waits for its main window: sets pid and
# window, or fails.
start_program() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" &
    pid=$!
    window=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'Velumo 1.0'")
    [[ -n $window ]] || { echo "no window"; return 1; }
}
