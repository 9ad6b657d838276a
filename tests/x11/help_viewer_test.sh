#!/usr/bin/env bash
# Starts the real program on its own 1024 x 768 X server at the given
# resolution and presses F1: its help viewer opens at the contents page built
# into the program, wholly on the screen. HELP_SHOT=file.png keeps a picture.
set -euo pipefail
program=$1 dpi=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test "$dpi"

start_program "$program"
wait_until_focused "$window"
xdotool key F1
help=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'Velumo Help: Contents'")
[[ -n $help ]] || { echo "F1 did not open the help at its contents page"; kill "$pid"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$help")"
echo "help viewer window $help at $X,$Y, $WIDTH x $HEIGHT"
if ((X < 0 || Y < 0 || X + WIDTH > 1024 || Y + HEIGHT > 768)); then
    echo "the help viewer runs off the screen"
    kill "$pid"
    exit 1
fi
[[ -z ${HELP_SHOT:-} ]] || import -window root "$HELP_SHOT"

wait_until_focused "$window"
quit_with_alt_x "$pid"
