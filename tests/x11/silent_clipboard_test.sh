#!/usr/bin/env bash
# On its own X server, with an owner of the clipboard and of the primary
# selection that never answers: every paste the program makes asks the owner
# once at most, so it waits for one request's time at most (Qt gives up after
# 5 s), and the program answers again afterwards.
#
# One mixer field stands for the three: they are built from the same table
# row kind by the same code, so they paste alike.
set -euo pipefail
program=$1
owner=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

start_program "$program"
activate() { wait_until_focused "$window"; }
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
# The client area is the bottom 395 pixels of the window at 120 dpi.
client_y=$((Y + HEIGHT - 395))
field_x=$((X + 258 + 198 + 22)) field_y=$((client_y + 116 + 6 + 13))
area_x=$((X + 254)) area_y=$((client_y + 297))

"$owner" >"$work/requests" &
owner_pid=$!
wait_for 10 "the owner to take the clipboard" grep -q owner "$work/requests"

requests() { grep -c '^request' "$work/requests" || true; }

entry_shown() { xdotool search --onlyvisible --name '^Enter Color$' >/dev/null 2>&1; }
entry_hidden() { ! entry_shown; }
open_entry() {
    xdotool key ctrl+shift+e
    wait_for 30 "the Enter Color dialog" entry_shown
}
close_entry() {
    xdotool key Escape
    wait_for 30 "the Enter Color dialog to close" entry_hidden
}
entry_line_at() {
    local id
    id=$(xdotool search --onlyvisible --name '^Enter Color$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    line_x=$((X + WIDTH / 2)) line_y=$((Y + 22))
}
# Whether a menu of the program is up: a window of its own that bypasses
# the window manager.
menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^velumo$' 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
menu_hidden() { ! menu_shown; }
# Opens the context menu at the pointer and chooses Paste, or closes the menu
# when Paste is disabled.
paste_from_menu() {
    xdotool click 3
    wait_for 30 "the context menu" menu_shown
    xdotool key p
    sleep 0.2
    menu_shown && xdotool key Escape
    wait_for 30 "the context menu to close" menu_hidden
}

# The paste actions. Each starts where the last left off (the main window in
# front, no dialog open) and ends with the program having answered a key
# sent after the paste: the Enter Color dialog opened and closed by keys.
# The click before Ctrl+V gives the control the focus before the key comes:
# the server sends both in order.
paste_color() { xdotool key ctrl+shift+v; open_entry; close_entry; }
ctrl_v_in_field() {
    xdotool mousemove "$field_x" "$field_y" click 1
    xdotool key ctrl+v
    open_entry
    close_entry
}
middle_click_in_field() {
    xdotool mousemove "$field_x" "$field_y" click 2
    open_entry
    close_entry
}
menu_paste_in_field() {
    xdotool mousemove "$field_x" "$field_y"
    paste_from_menu
    open_entry
    close_entry
}
ctrl_v_in_entry_line() {
    open_entry
    xdotool key ctrl+v
    close_entry
}
middle_click_in_entry_line() {
    open_entry
    entry_line_at
    xdotool mousemove "$line_x" "$line_y" click 2
    close_entry
}
ctrl_v_in_area() {
    xdotool mousemove "$area_x" "$area_y" click 1
    xdotool key ctrl+v
    open_entry
    close_entry
}
middle_click_in_area() {
    xdotool mousemove "$area_x" "$area_y" click 2
    open_entry
    close_entry
}
menu_paste_in_area() {
    xdotool mousemove "$area_x" "$area_y"
    paste_from_menu
    open_entry
    close_entry
}

# label | action | the selection it reads
cases=(
    "Paste Color|paste_color|CLIPBOARD"
    "Ctrl+V in a mixer field|ctrl_v_in_field|CLIPBOARD"
    "Middle click in a mixer field|middle_click_in_field|PRIMARY"
    "Paste from a mixer field's menu|menu_paste_in_field|CLIPBOARD"
    "Ctrl+V in the Enter Color line|ctrl_v_in_entry_line|CLIPBOARD"
    "Middle click in the Enter Color line|middle_click_in_entry_line|PRIMARY"
    "Ctrl+V in the output area|ctrl_v_in_area|CLIPBOARD"
    "Middle click in the output area|middle_click_in_area|PRIMARY"
    "Paste from the output area's menu|menu_paste_in_area|CLIPBOARD"
)

status=0
for case in "${cases[@]}"; do
    IFS='|' read -r label action selection <<<"$case"
    before=$(requests)
    start=${EPOCHREALTIME/./}
    $action
    took=$(((${EPOCHREALTIME/./} - start) / 100000))
    # The program has answered the key sent after the paste, so the paste
    # has made all the requests it will.
    asked=$(($(requests) - before))
    echo "$label: $asked request(s) in $((took / 10)).$((took % 10)) s:" \
        "$(sed -n 's/^request //p' "$work/requests" | tail -n +$((before + 1)) | tr '\n' ' ')"
    # None would mean the paste never reached the clipboard.
    if ((asked != 1)); then
        echo "  not one request"
        status=1
    fi
    # A paste from a selection the program took itself would ask nobody.
    if grep -q "^lost $selection" "$work/requests"; then
        echo "  the owner lost $selection: $(grep '^lost' "$work/requests" | tr '\n' ' ')"
        status=1
    fi
done

kill "$owner_pid"
owner_pid=
activate
quit_with_alt_x "$pid"
exit $status
