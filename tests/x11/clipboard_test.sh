#!/usr/bin/env bash
# On its own X server: Alt+G writes the color code, a click on "Copy to
# clipboard" puts it on the real X11 clipboard as plain text with line feeds,
# and Alt+X ends the program with status 0.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
begin_x11_test 120

start_program "$program"
wait_until_focused "$window"

# "Copy to clipboard" stands at 118,153 (135 x 29) in the client area, which
# is the bottom 395 pixels of the window at 120 dpi, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((HEIGHT - 395))
copy_x=$((X + 118 + 67))
copy_y=$((Y + top + 153 + 14))

# Clicks Copy until the clipboard holds the text: Alt+G generates only when
# its animated click ends, so the first copy may be early.
click_copy() { xdotool mousemove "$copy_x" "$copy_y" click 1; }

# The simple color of the untouched mixer.
xdotool key alt+g
wait_for_clipboard '#000000' click_copy
echo "clipboard: $clipboard"
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS)
echo "targets: $(echo "$targets" | tr '\n' ' ')"
grep -qx -e 'UTF8_STRING' -e 'text/plain' -e 'text/plain;charset=utf-8' <<<"$targets" ||
    { echo "no plain text among the targets"; exit 1; }

# The complete CSS set: five lines, each ending in a line feed, no carriage
# return. Alt+C's animated click enables the list of CSS codes when it ends.
printf -v css 'BODY\t\t{background-color: Silver; color: Black;}\nA:LINK\t\t{color: Blue;}\nA:VISITED\t{color: Purple;}\nA:ACTIVE\t{color: Red;}\nA:HOVER \t{color: Red;}\n'
css_list="193x24+$((258 + 28))+$((top + 4 + 76))"
before=$(region_sum "$window" "$css_list")
xdotool key alt+c
wait_for_region_change "$window" "$css_list" "$before" "Alt+C to enable the list of CSS codes"
xdotool key alt+g
wait_for_clipboard "$css" click_copy

quit_with_alt_x "$pid"
