#!/usr/bin/env bash
# On its own X server: another Qt program drags a text onto each drop target
# of the window (the three fields, the output area, the swatch), offering a
# copy or a move and preferring the move, as an editor does for its selected
# text. Every target takes a copy, so the source is never told to delete what
# it gave.
set -euo pipefail
program=$1
source_program=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

start_program "$program"
eval "$(xdotool getwindowgeometry --shell "$window")"
client_x=$X
client_y=$((Y + HEIGHT - 395))

# Drags the text from a source window far from the program to the given point
# of the client area; prints what the source was told.
drag_to() { # x y text
    # In device pixels, as the coordinates here are.
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 \
        "$source_program" 900 650 "$3" >"$work/action" 2>/dev/null &
    local source_pid=$!
    # Mapped is enough: the press below reaches it after its map, in order.
    timeout 20 xdotool search --sync --onlyvisible --name '^drag source$' >/dev/null ||
        { echo "no drag source window"; return 1; }
    # The press and the steps paced as a hand moves, and the button held a
    # moment at the end: the drop goes where the target last answered a
    # position, and nothing outside the two programs shows when that was.
    xdotool mousemove 930 680 mousedown 1
    sleep 0.3
    local to_x=$((client_x + $1)) to_y=$((client_y + $2)) step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((930 + (to_x - 930) * step / 8)) $((680 + (to_y - 680) * step / 8))
        sleep 0.1
    done
    xdotool mousemove "$to_x" "$to_y"
    sleep 0.3
    xdotool mouseup 1
    if ! wait_for 10 "the drag to end" exited "$source_pid"; then
        kill "$source_pid"
        return 1
    fi
    cat "$work/action"
}

status=0
# Texts each target takes without an error box: digits for the fields.
targets=(
    "redField $((258 + 198 + 22)) $((116 + 6 + 13)) 1"
    "greenField $((258 + 198 + 22)) $((116 + 38 + 12)) 2"
    "blueField $((258 + 198 + 22)) $((116 + 69 + 12)) 3"
    "outputArea 254 297 #123456"
    "swatch 57 167 #123456"
)
# A drag that Xvfb's quick synthetic motion makes miss its target ends in
# "ignore", which deletes nothing either; it is tried again. A move fails.
for row in "${targets[@]}"; do
    read -r name x y text <<<"$row"
    for _ in 1 2 3 4; do
        action=$(drag_to "$x" "$y" "$text") || break
        [[ $action == ignore ]] || break
    done
    echo "$name: $action"
    [[ $action == copy ]] || status=1
done
[[ $status == 0 ]] || exit 1

wait_until_focused "$window"
quit_with_alt_x "$pid"
