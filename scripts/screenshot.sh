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
# Usage: scripts/screenshot.sh [build dir]   (default: build; run scripts/run.sh or
# scripts/test.sh first). Needs xvfb, x11-utils, x11-xserver-utils, xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/app/velumo
[[ -x $program ]] || { echo "No program at $program; build it first." >&2; exit 1; }
for tool in Xvfb xdpyinfo xrdb xdotool import; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install xvfb x11-utils x11-xserver-utils xdotool imagemagick" >&2
        exit 1
    }
done

# The first display number nobody uses.
display=99
while [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]]; do
    display=$((display + 1))
done
export DISPLAY=:$display

server_pid= program_pid= window=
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

mkdir -p "$root/docs"
# Starts the program at the given dpi and sets program_pid and window, the
# main window, focused. A fixed locale, no inherited scaling and this X server
# whatever platform the caller's environment names, so every run draws the
# same window.
start_program() {
    echo "Xft.dpi: $1" | xrdb -merge
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
        "$program" >/dev/null 2>&1 &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name 'Velumo' | head -n 1)
    [[ -n $window ]] || { echo "The main window did not appear" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    sleep 0.5
}
shoot() { # dpi, output file[, simulation]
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
    if [[ ${3:-} == deuteranopia ]]; then
        # F10 opens File; Right moves on to View, S opens its submenu and D
        # chooses Deuteranopia.
        xdotool key F10 Right s d
    fi
    sleep 1 # let it paint
    import -window "$window" png:- | convert - -strip "$2"
    if [[ ${3:-} == deuteranopia && -n ${MENU_SHOTS:-} ]]; then
        xdotool key F10 Right s
        sleep 1
        import -window root png:- | convert - -strip "$MENU_SHOTS/view-menu-$1dpi.png"
        xdotool key Escape Escape Escape
        echo "Saved $MENU_SHOTS/view-menu-$1dpi.png"
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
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
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "$((WIDTH + 240))x${HEIGHT}+${X}+${Y}" png:- | convert - -strip +repage "$2"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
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
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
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
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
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
