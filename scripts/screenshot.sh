#!/usr/bin/env bash
# Starts the built program on a virtual X screen and saves pictures of its main
# window, with a color mixed and its BODY tag generated, into docs/:
# main-window.png at 120 dpi, the resolution the layout is
# drawn for, and main-window-96dpi.png at the common 96 dpi; then the same
# window with its Edit menu and Copy Color As open, edit-menu.png and
# edit-menu-96dpi.png; the Enter Color dialog over it, enter-color.png and
# enter-color-96dpi.png; the picker's loupe over the sample page, loupe.png
# and loupe-96dpi.png (the 120 dpi ones also into the help pages); and
# color-vision.png, the window under normal vision
# beside the same window as seen with deuteranopia.
# With MENU_SHOTS=folder it also saves, into that folder, the whole screen with
# deuteranopia on and its View menu open, at 96 and 120 dpi, to look at.
# Before each picture it asks the program, through the accessibility bus,
# whether it is in the state meant: the simulation the main window's
# accessible description names, and which menus are open. It stops with an
# error rather than save a picture of anything else.
# Usage: scripts/screenshot.sh [build dir]   (default: build; run scripts/run.sh or
# scripts/test.sh first). Needs xvfb, x11-utils, x11-xserver-utils, xdotool,
# imagemagick, dbus-daemon, libglib2.0-bin and at-spi2-core.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/velumo
[[ -x $program ]] || { echo "No program at $program; build it first." >&2; exit 1; }
for tool in Xvfb xdpyinfo xrdb xdotool import dbus-run-session gdbus; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install xvfb x11-utils x11-xserver-utils xdotool" \
            "imagemagick dbus-daemon libglib2.0-bin at-spi2-core" >&2
        exit 1
    }
done

# The rest runs on a session bus of its own, with its own accessibility bus,
# so no desktop's bus or screen reader is asked or disturbed.
if [[ -z ${VELUMO_SHOT_SESSION:-} ]]; then
    runtime=$(mktemp -d)
    status=0
    VELUMO_SHOT_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$build" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
a11y_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -E "s/^\('(.*)',\)$/\1/") || true
[[ $a11y_bus == unix:* ]] || {
    echo "No accessibility bus: apt-get install at-spi2-core" >&2
    exit 1
}

# The first display number nobody uses.
display=99
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display

server_pid= program_pid= window= app= frame= menubar=
open=()
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }

# What the program tells the accessibility bus (AT-SPI), from the objects
# under $app.
accessible() { # path, method, arguments...
    gdbus call --address "$a11y_bus" --dest "$app" --object-path "$1" --method "$2" "${@:3}"
}
children() {
    accessible "$1" org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/[^']*'" | tr -d "'"
}
property() { # path, name; a text
    accessible "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" |
        sed -E "s/^\(<'(.*)'>,\)$/\1/"
}
role() {
    accessible "$1" org.a11y.atspi.Accessible.GetRoleName | sed -E "s/^\('(.*)',\)$/\1/"
}
child_named() { # path, name
    local child
    for child in $(children "$1"); do
        [[ $(property "$child" Name) == "$2" ]] && { echo "$child"; return 0; }
    done
    return 1
}
# Whether the object is visible and showing on the screen (AT-SPI state bits 30 and 25).
showing() {
    local states
    states=$(accessible "$1" org.a11y.atspi.Accessible.GetState | grep -o 'uint32 [0-9]*' | head -n 1)
    states=${states#uint32 }
    (((states >> 30 & 1) && (states >> 25 & 1)))
}
# Sets app, frame and menubar: the program's objects on the accessibility bus.
find_accessible_window() {
    local candidate pid
    for _ in $(seq 50); do
        for candidate in $(gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
            --object-path /org/a11y/atspi/accessible/root \
            --method org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'"); do
            pid=$(gdbus call --address "$a11y_bus" --dest org.freedesktop.DBus \
                --object-path /org/freedesktop/DBus \
                --method org.freedesktop.DBus.GetConnectionUnixProcessID "$candidate" 2>/dev/null |
                sed -E 's/^\(uint32 ([0-9]+),\)$/\1/') || continue
            [[ $pid == "$program_pid" ]] || continue
            app=$candidate
            frame=$(child_named /org/a11y/atspi/accessible/root 'Velumo 1.0') || continue
            for menubar in $(children "$frame"); do
                [[ $(role "$menubar") == 'menu bar' ]] && return 0
            done
        done
        sleep 0.1
    done
    echo "The main window did not appear on the accessibility bus" >&2
    exit 1
}
# The menus open, as titles from the menu bar down: "Edit" "Copy Color As".
# None when given nothing.
open_menus() {
    local node=$menubar item menu title candidate
    local -a wanted=("$@")
    open=()
    # Down the chain of open menus, by the entry whose menu shows.
    while :; do
        menu=
        for item in $(children "$node"); do
            for candidate in $(children "$item"); do
                if [[ $(role "$candidate") == 'popup menu' ]] && showing "$candidate"; then
                    menu=$candidate
                    title=$(property "$item" Name)
                fi
            done
            [[ -n $menu ]] && break
        done
        [[ -n $menu ]] || break
        open+=("$title")
        node=$menu
    done
    [[ "${open[*]}" == "${wanted[*]}" ]]
}
# Waits until the program is in the state meant: the simulation named in the
# main window's accessible description ("normal" for none) and the menus
# open; fails naming what it found instead.
expect_state() { # simulation, menus open...
    local simulation=$1 description=
    shift
    for _ in $(seq 30); do
        description=$(property "$frame" Description)
        if [[ $simulation == normal ]]; then
            [[ $description != *"as seen with"* ]] && open_menus "$@" && return 0
        else
            [[ $description == *"as seen with $simulation;"* ]] && open_menus "$@" && return 0
        fi
        sleep 0.1
    done
    echo "Not the state meant ($simulation vision; menus open: ${*:-none})." >&2
    echo "The main window's description: $description" >&2
    echo "The menus open: ${open[*]:-none}" >&2
    exit 1
}

mkdir -p "$root/docs"
# Starts the program at the given dpi and sets program_pid and window, the
# main window, focused. A fixed locale, no inherited scaling and this X server
# whatever platform the caller's environment names, so every run draws the
# same window.
start_program() {
    echo "Xft.dpi: $1" | xrdb -merge
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name 'Velumo' | head -n 1)
    [[ -n $window ]] || { echo "The main window did not appear" >&2; exit 1; }
    find_accessible_window
    xdotool windowfocus --sync "$window"
    sleep 0.5
}
stop_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}
shoot() { # dpi, output file[, simulation]
    local simulation=${3:-normal}
    start_program "$1"
    # A typical use: choose the BODY tag (Alt+B), mix 255, 128, 64 in the three
    # fields that follow in the Tab order, give it to the sample page's
    # background by a double-click beside its labels, and generate (Alt+G).
    xdotool key --clearmodifiers alt+b
    for value in 255 128 64; do
        xdotool key Tab ctrl+a
        xdotool type --delay 50 "$value"
    done
    xdotool mousemove --window "$window" 150 70 click --repeat 2 --delay 100 1
    xdotool mousemove --window "$window" 500 300
    xdotool key --clearmodifiers alt+g
    if [[ $simulation != normal ]]; then
        # F10 opens File; Right, Right move on to View, S opens its submenu
        # and D chooses Deuteranopia.
        xdotool key F10 Right Right s d
    fi
    expect_state "$simulation"
    sleep 1 # let it paint
    import -window "$window" png:- | convert - -strip "$2"
    if [[ $simulation != normal && -n ${MENU_SHOTS:-} ]]; then
        xdotool key F10 Right Right s
        expect_state "$simulation" View 'Simulate Color Vision'
        sleep 1
        import -window root png:- | convert - -strip "$MENU_SHOTS/view-menu-$1dpi.png"
        xdotool key Escape Escape Escape
        echo "Saved $MENU_SHOTS/view-menu-$1dpi.png"
    fi
    stop_program
    echo "Saved $2"
}
# The window with Edit > Copy Color As open: the menus are windows of their
# own, so the picture is cut from the whole screen.
shoot_menu() {
    start_program "$1"
    for value in 255 99 71; do
        xdotool key Tab ctrl+a
        xdotool type --delay 50 "$value"
    done
    # F10 opens File; Right moves to Edit, Down to Copy Color As.
    xsetroot -solid '#808080'
    xdotool key F10
    sleep 0.3
    xdotool key Right
    sleep 0.3
    xdotool key Down Down Down Down Right
    expect_state normal Edit 'Copy Color As'
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "$((WIDTH + 240))x${HEIGHT}+${X}+${Y}" png:- | convert - -strip +repage "$2"
    stop_program
    echo "Saved $2"
}
# The window with a color typed into Edit > Enter Color, cut from the screen
# around the window, over which the dialog stands.
shoot_dialog() {
    start_program "$1"
    for value in 64 177 183; do
        xdotool key Tab ctrl+a
        xdotool type --delay 50 "$value"
    done
    xsetroot -solid '#808080'
    xdotool key ctrl+shift+e
    sleep 0.5
    xdotool type --delay 50 'rgb(64 177 183 / 80%)'
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" png:- | convert - -strip +repage "$2"
    stop_program
    echo "Saved $2"
}
# A pick aimed at the edge of the Normal Link sample: the loupe beside the
# pointer, the swatch previewing the pixel under it.
shoot_loupe() {
    start_program "$1"
    xsetroot -solid '#808080'
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The window's width against the 511 its client area has at 120 dpi.
    local scale=$((WIDTH * 100 / 511))
    local top=$((Y + HEIGHT - 395 * scale / 100))
    xdotool key ctrl+shift+p
    sleep 0.5
    xdotool mousemove $((X + 16 * scale / 100)) $((top + 36 * scale / 100))
    sleep 1
    import -window root -crop "$((WIDTH))x${HEIGHT}+${X}+${Y}" png:- | convert - -strip +repage "$2"
    xdotool key Escape
    stop_program
    echo "Saved $2"
}
if [[ -n ${ONLY_INTAKE_SHOTS:-} ]]; then
    shoot_dialog 120 "$root/docs/enter-color.png"
    shoot_dialog 96 "$root/docs/enter-color-96dpi.png"
    shoot_loupe 120 "$root/docs/loupe.png"
    shoot_loupe 96 "$root/docs/loupe-96dpi.png"
    cp "$root/docs/enter-color.png" "$root/docs/loupe.png" "$root/res/help/"
    exit 0
fi
shoot 120 "$root/docs/main-window.png"
shoot 96 "$root/docs/main-window-96dpi.png"
shots=$(mktemp -d)
trap 'cleanup; rm -rf "$shots"' EXIT
shoot 120 "$shots/deuteranopia.png" deuteranopia
convert "$root/docs/main-window.png" "$shots/deuteranopia.png" -background white -splice 0x0 \
    +append -strip "$root/docs/color-vision.png"
echo "Saved $root/docs/color-vision.png"
if [[ -n ${MENU_SHOTS:-} ]]; then
    shoot 96 "$shots/deuteranopia-96dpi.png" deuteranopia
fi
shoot_menu 120 "$root/docs/edit-menu.png"
shoot_menu 96 "$root/docs/edit-menu-96dpi.png"
shoot_dialog 120 "$root/docs/enter-color.png"
shoot_dialog 96 "$root/docs/enter-color-96dpi.png"
shoot_loupe 120 "$root/docs/loupe.png"
shoot_loupe 96 "$root/docs/loupe-96dpi.png"
cp "$root/docs/enter-color.png" "$root/docs/loupe.png" "$root/res/help/"
