#!/usr/bin/env bash
# Starts the real program on its own X server under a window manager
# (openbox), which frames its windows: the main window's frame has its
# top-left corner at 207,181 and the About box's at 341,245, the places that
# the windows have without a window manager, and the About box opened again
# comes back there. Every window asks for its frame's corner (north-west
# gravity) when first shown; the About box, the error box and the Enter Color
# dialog ask only for a close button, and no window is offered maximising or
# resizing.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120 1280x1024

# A configuration of its own, so no user's or desktop's openbox settings count.
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
EOF
openbox --config-file "$work/rc.xml" --sm-disable >"$work/openbox.log" 2>&1 &
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 "openbox to manage the screen" wm_running

# The top-left corner of a window's frame, as x,y: its client area's place
# less the frame's left and top extents.
frame_corner() {
    local extents left top
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$') || return 1
    IFS=', ' read -r left _ top _ <<<"$extents"
    xwininfo -id "$1" |
        awk -v l="$left" -v t="$top" '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
            END{print x - l "," y - t}'
}
at_corner() { corner=$(frame_corner "$1") && [[ $corner == "$2" ]]; }
expect_corner() { # window name x,y
    wait_for 5 "the $2's frame at $3" at_corner "$1" "$3" || { echo "the $2's frame stands at $corner"; return 1; }
    echo "$2 frame at $corner"
}
expect_gravity() { # window name
    xprop -id "$1" WM_NORMAL_HINTS | grep -q 'window gravity: NorthWest' ||
        { echo "the $2 asks for $(xprop -id "$1" WM_NORMAL_HINTS | grep gravity)"; return 1; }
}
# Openbox offers none of the given actions on the window (_NET_WM_ALLOWED_ACTIONS).
expect_not_offered() { # window name action...
    local id=$1 name=$2 actions
    shift 2
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    for action in "$@"; do
        [[ $actions != *"_NET_WM_ACTION_$action"* ]] || { echo "openbox offers $action on the $name"; return 1; }
    done
}
# The window asks for neither a minimise nor a maximise button (the functions
# of _MOTIF_WM_HINTS: 1 all, 8 minimise, 16 maximise). Openbox shows its own
# minimise button on every window whatever it asks; other window managers do not.
expect_only_close_asked() { # window name
    local functions
    functions=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F', ' '{print $2}')
    [[ -n $functions ]] || { echo "the $2 asks nothing of the window manager"; return 1; }
    ((functions & (1 | 8 | 16))) && { echo "the $2 asks for functions $functions"; return 1; }
    ((functions & 32)) || { echo "the $2 asks for no close button"; return 1; }
}
# The id of a mapped window of the given name other than the main window.
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $id != "$window" ]] && { echo "$id"; return 0; }
    done
    return 1
}

start_program "$program"
expect_corner "$window" "main window" 207,181
expect_gravity "$window" "main window"
expect_not_offered "$window" "main window" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE

for opening in first second; do
    wait_until_focused "$window"
    # F10 opens File, Left moves to Help, Up wraps round to its last entry, About.
    xdotool key F10 Left Up Return
    about=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'About Velumo'") || true
    [[ -n $about ]] || { echo "the About box did not open"; exit 1; }
    expect_corner "$about" "About box ($opening opening)" 341,245
    # Shown again, Qt keeps the frame's place by the client area's corner.
    [[ $opening == second ]] || expect_gravity "$about" "About box"
    expect_not_offered "$about" "About box" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
    expect_only_close_asked "$about" "About box"
    xdotool key Return
    wait_for 10 "the About box to close" bash -c "! xdotool search --onlyvisible --name '^About Velumo\$' >/dev/null"
done

# A letter in the red field: the error box.
wait_until_focused "$window"
xdotool key Tab x
wait_for 10 "the error box" other_window 'Velumo 1.0' >/dev/null
box=$(other_window 'Velumo 1.0')
expect_gravity "$box" "error box"
expect_not_offered "$box" "error box" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
expect_only_close_asked "$box" "error box"
# It stands over the main window, wholly on the screen.
read -r bx by < <(frame_corner "$box" | tr ',' ' ')
((bx >= 207 && by >= 181)) || { echo "the error box's frame stands at $bx,$by, off the main window"; exit 1; }
echo "error box frame at $bx,$by"
xdotool key Return
wait_for 10 "the error box to close" bash -c "! xdotool search --onlyvisible --name '^Velumo 1.0\$' | grep -vx '$window' >/dev/null"

# Ctrl+Shift+E: the Enter Color dialog, a modal box as well.
wait_until_focused "$window"
xdotool key ctrl+shift+e
entry=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'Enter Color'") || true
[[ -n $entry ]] || { echo "the Enter Color dialog did not open"; exit 1; }
expect_gravity "$entry" "Enter Color dialog"
expect_not_offered "$entry" "Enter Color dialog" MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
expect_only_close_asked "$entry" "Enter Color dialog"
xdotool key Escape
wait_for 10 "the Enter Color dialog to close" bash -c "! xdotool search --onlyvisible --name '^Enter Color\$' >/dev/null"

wait_until_focused "$window"
quit_with_alt_x "$pid"
