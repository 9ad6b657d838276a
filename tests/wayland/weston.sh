# Sourced by the Wayland tests: starts a headless Weston with a private
# runtime folder and socket, and takes pictures of its whole output.
# Needs: work (a temporary folder the test removes).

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

# Starts Weston; --debug offers the screenshooter and the protocol dump.
start_weston() {
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=velumo-test-$$
    unset DISPLAY
    write_weston_ini
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket="$WAYLAND_DISPLAY" --debug --config="$work/weston.ini" \
        --log="$work/weston.log" >/dev/null 2>&1 &
    WESTON_PID=$!
    local i
    for i in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && return 0
        sleep 0.1
    done
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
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
