#!/usr/bin/env bash
# Starts the real program on its own X server at the given resolution, with no
# window manager: the main window opens with its top-left corner at screen
# pixel 207,181 and the About box at 341,245, places that the device pixel
# ratio does not scale; the About box shows the given picture of the program
# icon whole, at the top-left corner of its box. On a screen too small for it
# (a size and the main window's place given after the picture) the main
# window moves in just as far as it must, counted in screen pixels too.
set -euo pipefail
# The screen, unless given, is large enough for the main window at 192 dpi.
program=$1 dpi=$2 icon=$3 screen=${4:-1280x1024} main_place=${5:-207,181}
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test "$dpi" "$screen"

# Waits until the window stands at the place (x,y), or fails naming where it stands.
expect_place() {
    local id=$1 name=$2 place=$3
    at_place() {
        at=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x "," y}')
        [[ $at == "$2" ]]
    }
    wait_for 5 "$name at $place" at_place "$id" "$place" || { echo "$name stands at $at"; return 1; }
    echo "$name at $at"
}

start_program "$program"
expect_place "$window" "main window" "$main_place" || { kill "$pid"; exit 1; }

# F10 opens File, Left moves to Help, Up wraps round to its last entry, About.
wait_until_focused "$window"
xdotool key F10 Left Up Return
about=$(timeout 20 bash -c "$(declare -f wait_for_window); wait_for_window 'About Velumo'") || true
[[ -n $about ]] || { echo "the About box did not open"; kill "$pid"; exit 1; }
expect_place "$about" "About box" 341,245 || { kill "$pid"; exit 1; }
wait_for 20 "the About box drawn" window_drawn "$about" || { kill "$pid"; exit 1; }

# The icon over the box's background, found in the box's top-left corner.
import -window "$about" "$work/about.png"
face=$(convert "$work/about.png" -format '%[pixel:p{0,0}]' info:)
convert "$icon" -background "$face" -flatten "$work/icon.png"
size=$(identify -format '%wx%h' "$work/icon.png")
convert "$work/about.png" -crop 100x100+0+0 +repage "$work/corner.png"
match=$(compare -metric AE -fuzz 3% -subimage-search "$work/corner.png" "$work/icon.png" null: 2>&1 || true)
echo "icon $size: $match differing pixels"
[[ $match == "0 @ "* ]] || { echo "the $size icon is not drawn whole"; kill "$pid"; exit 1; }
# Nothing of a larger picture beside or below it: the background right and below.
read -r x y < <(echo "${match#*@ }" | tr ',' ' ')
w=${size%x*} h=${size#*x}
for at in "$((x + w)),$((y + h / 2))" "$((x + w / 2)),$((y + h))"; do
    pixel=$(convert "$work/about.png" -format "%[pixel:p{$at}]" info:)
    [[ $pixel == "$face" ]] || { echo "at $at: $pixel, not the background"; kill "$pid"; exit 1; }
done

xdotool key Return
wait_until_focused "$window"
quit_with_alt_x "$pid"
