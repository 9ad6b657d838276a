# Sourced by the sway tests: starts a headless sway with a configuration of
# its own, under an unprivileged user when run as root (sway refuses to run as
# root), and exports what a client needs to reach it: WAYLAND_DISPLAY as the
# socket's full path, and SWAYSOCK.
# Needs: work (a temporary folder the test removes).

start_sway() {
    local folder=$work/sway
    local as=()
    mkdir -m 700 "$folder"
    if [[ $EUID == 0 ]]; then
        # nobody; root reaches its sockets all the same.
        chmod 711 "$work"
        chown 65534:65534 "$folder"
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    # No bar, no X11, no keys: nothing on the output but the windows, on a
    # plain background.
    cat >"$work/sway.config" <<'CONFIG'
xwayland disable
output * resolution 1024x768 position 0 0 bg #204060 solid_color
default_border normal
default_floating_border normal
CONFIG
    chmod 644 "$work/sway.config"
    env -i PATH="$PATH" HOME="$folder" XDG_RUNTIME_DIR="$folder" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        "${as[@]}" sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    SWAY_PID=$!
    local socket ipc
    for _ in $(seq 100); do
        socket=$(find "$folder" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
        ipc=$(find "$folder" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
        if [[ -n $socket && -n $ipc ]]; then
            export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc
            # The client's own runtime folder, which Qt wants owned by its user.
            export XDG_RUNTIME_DIR=$work/runtime
            mkdir -m 700 "$XDG_RUNTIME_DIR"
            return 0
        fi
        sleep 0.1
    done
    echo "sway did not start:"
    cat "$work/sway.log"
    return 1
}
