#!/usr/bin/env bash
# On its own X server, with a clipboard owner that never answers: Paste Color
# asks the clipboard once, and Ctrl+V in the output area once at most, so the
# program waits for one request's time at most; it answers again afterwards.
set -euo pipefail
program=$1
owner=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/xvfb.sh"
start_xvfb 120
work=$(mktemp -d)
owner_pid=
trap '[[ -n $owner_pid ]] && kill "$owner_pid" 2>/dev/null; kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT

start_program "$program"
sleep 0.3
activate() {
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.2
}
activate
eval "$(xdotool getwindowgeometry --shell "$window")"
client_y=$((Y + HEIGHT - 395))

"$owner" >"$work/requests" &
owner_pid=$!
for _ in $(seq 50); do
    grep -q owner "$work/requests" && break
    sleep 0.1
done
grep -q owner "$work/requests" || { echo "the owner did not get the clipboard"; exit 1; }

requests() { grep -c '^request' "$work/requests" || true; }

# Runs the action, waits until the program has asked (or 10 s) and then for
# longer than one request keeps it waiting (Qt gives up after 5 s); fails when
# the number of requests lies outside the range given.
expect_requests() { # label least most action
    local before i
    before=$(requests)
    $4
    for i in $(seq 100); do
        (($(requests) > before)) && break
        sleep 0.1
    done
    sleep 7
    local asked=$(($(requests) - before))
    echo "$1: $asked request(s): $(sed -n 's/^request //p' "$work/requests" | tail -n +$((before + 1)) | tr '\n' ' ')"
    ((asked >= $2 && asked <= $3))
}

paste_color() { xdotool key ctrl+shift+v; }
paste_in_area() {
    xdotool mousemove $((X + 254)) $((client_y + 297)) click 1
    sleep 0.3
    xdotool key ctrl+v
}
expect_requests "Paste Color" 1 1 paste_color
# Qt may keep the empty answer it got a moment ago.
expect_requests "Ctrl+V in the output area" 0 1 paste_in_area

kill "$owner_pid"
owner_pid=
activate
quit_with_alt_x "$pid"
