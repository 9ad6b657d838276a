#!/usr/bin/env bash
# On its own X server, with a clipboard owner that never answers: Paste Color
# asks the clipboard once, and Ctrl+V in the output area once at most, so the
# program waits for one request's time at most; it answers again afterwards.
set -euo pipefail
program=$1
owner=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

start_program "$program"
activate() { wait_until_focused "$window"; }
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
client_y=$((Y + HEIGHT - 395))

"$owner" >"$work/requests" &
owner_pid=$!
wait_for 10 "the owner to get the clipboard" grep -q owner "$work/requests"

requests() { grep -c '^request' "$work/requests" || true; }

# Runs the action, waits until the program has asked (or 10 s) and then for
# longer than one request keeps it waiting (Qt gives up after 5 s); fails when
# the number of requests lies outside the range given.
expect_requests() { # label least most action
    local before
    before=$(requests)
    $4
    asked_more() { (($(requests) > before)); }
    wait_for 10 "the program to ask the clipboard" asked_more || true
    # A fixed time on purpose: what is counted is the requests that do not
    # come, during more than the 5 s one request may take.
    sleep 7
    local asked=$(($(requests) - before))
    echo "$1: $asked request(s): $(sed -n 's/^request //p' "$work/requests" | tail -n +$((before + 1)) | tr '\n' ' ')"
    ((asked >= $2 && asked <= $3))
}

paste_color() { xdotool key ctrl+shift+v; }
paste_in_area() {
    # The click gives the area the focus before the key comes: the server
    # sends both in order.
    xdotool mousemove $((X + 254)) $((client_y + 297)) click 1
    xdotool key ctrl+v
}
expect_requests "Paste Color" 1 1 paste_color
# Qt may keep the empty answer it got a moment ago.
expect_requests "Ctrl+V in the output area" 0 1 paste_in_area

kill "$owner_pid"
owner_pid=
activate
quit_with_alt_x "$pid"
