#!/usr/bin/env bash
# Starts the real program on its own X server: its window appears with a
# black swatch, and Alt+X ends it with status 0.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

start_program "$program"

# The swatch stands at 4,116 (106 x 102) in the client area, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
xwd -silent -root -out "$work/screen.xwd"
swatch=$(convert "$work/screen.xwd" -crop "1x1+$((X + 57))+$((Y + 200))" -depth 8 txt:- | tail -n 1)
echo "swatch pixel: $swatch"
[[ $swatch == *"#000000"* ]] || { echo "swatch is not black"; exit 1; }
size=$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
echo "window: $size"
[[ $size == 511x* ]] || { echo "unexpected width at 120 dpi"; exit 1; }

wait_until_focused "$window"
quit_with_alt_x "$pid"
