# Sourced by the Wayland tests: starts a headless Weston with a private
# runtime folder and socket, and takes pictures of its whole output.
# Needs: work (a temporary folder the test removes).

source "$(dirname "${BASH_SOURCE[0]}")/../wait.sh"

# A plain background and no panel, so the only thing on the output is the
# program's window and trimming the background finds it.
write_weston_ini() {
    cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
startup-animation=none
INI
}

# Starts Weston, headless or with "x11" in a window on $DISPLAY, whose keyboard
# and pointer it then takes as its own; --debug offers the screenshooter and
# the protocol dump.
start_weston() {
    # In a window smaller than the X screen, so the pointer can be parked
    # outside it and leave no cursor in the pictures.
    local backend=headless-backend.so size=(--width=1024 --height=768)
    if [[ ${1:-} == x11 ]]; then
        backend=x11-backend.so size=(--width=900 --height=700)
    else
        unset DISPLAY
    fi
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=velumo-test-$$
    write_weston_ini
    weston --backend="$backend" --use-pixman "${size[@]}" \
        --socket="$WAYLAND_DISPLAY" --debug --config="$work/weston.ini" \
        --log="$work/weston.log" >/dev/null 2>&1 &
    WESTON_PID=$!
    wait_for 10 "weston's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" && return 0
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}

# Starts the protocol dump into $work/proto.log (setting dump_pid) and waits
# until it is live: its own first requests are in it.
start_protocol_log() {
    weston-debug proto -o "$work/proto.log" 2>/dev/null &
    dump_pid=$!
    wait_for 10 "the protocol log" test -s "$work/proto.log"
}

# Waits until the protocol log shows a message matching the pattern, for at
# most the given seconds (10 unless told).
wait_for_request() { # pattern [seconds]
    wait_for "${2:-10}" "a message like $1" grep -q "$1" "$work/proto.log"
}

# Whether the log shows messages matching the patterns in this order.
in_order() {
    local line=0 pattern found
    for pattern; do
        found=$(tail -n +$((line + 1)) "$work/proto.log" | tr -d '\0' | grep -n -m 1 -- "$pattern" | cut -d : -f 1)
        [[ -n $found ]] || return 1
        line=$((line + found))
    done
}

# Saves a picture of the whole output as the given file.
screenshot() {
    local dir=$work/shot
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$dir"/wayland-screenshot-*.png "$1"
}

# Prints "width height x y" of what stands on the background in the picture.
window_geometry() {
    convert "$1" -trim -format '%w %h %X %Y\n' info:- | tr -d +
}
