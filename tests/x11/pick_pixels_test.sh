#!/usr/bin/env bash
# On its own X server, over a root window where every device pixel has a
# color of its own (one-pixel stripes across and down), the picker takes
# exactly the device pixel under the pointer: a click, the screen's last
# row and column, and the arrow keys, which step one device pixel (Shift:
# ten); the loupe shows in its middle what Enter then takes. The picked
# color is read back through Edit > Copy Color As > #RRGGBB.
#
# Usage: pick_pixels_test.sh PROGRAM ratio DPI SCALE SIZE
#        pick_pixels_test.sh PROGRAM monitors
# "ratio" runs at the resolution DPI (Xft.dpi) with QT_SCALE_FACTOR=SCALE
# on a screen of SIZE; "monitors" splits one screen into two RandR monitors
# of different sizes, 1024x768 and 800x600 beside it, and checks that the
# aim stays on the pixels they show.
set -euo pipefail
program=$1 mode=$2
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
case $mode in
ratio) dpi=$3 scale=$4 size=$5 ;;
monitors) dpi=96 scale=1 size=1824x768 ;;
*) echo "unknown mode $mode" >&2; exit 2 ;;
esac
begin_x11_test "$dpi" "$size"
width=${size%x*} height=${size#*x}

if [[ $mode == monitors ]]; then
    xrandr --setmonitor left 1024/270x768/200+0+0 screen >/dev/null
    xrandr --setmonitor right 800/210x600/160+1024+0 none >/dev/null
    xrandr --listmonitors
fi

# Red counts the column, green the row, blue the 256s of both.
color_of() { # x y
    printf '#%02X%02X%02X' $(($1 & 255)) $(($2 & 255)) $((($1 >> 8) << 4 | ($2 >> 8)))
}
perl -e '($w, $h) = @ARGV; print "P6\n$w $h\n255\n";
    for $y (0 .. $h - 1) { print pack("C*", map { ($_ & 255, $y & 255, ($_ >> 8) << 4 | ($y >> 8)) } 0 .. $w - 1) }' \
    "$width" "$height" >"$work/pattern.ppm"
# It sets the root window's background and then fails; the pixel read back tells.
display -window root "$work/pattern.ppm" || true
pixel_is 1207 5 "$(color_of 1207 5)" || { echo "the pattern is not on the screen"; exit 1; }

QT_SCALE_FACTOR=$scale start_program "$program"
activate() { wait_until_focused "$window"; }
activate

# The color the fields hold, through Edit > Copy Color As: F10 opens File,
# Right moves to Edit, its fifth entry opens the copy forms, #RRGGBB first.
expect_taken() { # color
    activate
    wait_for_clipboard "$1" xdotool key F10 Right Down Down Down Down Right Return
    echo "took $1"
}

# The loupe's window: a tooltip that belongs to the picker's helper, a
# window off the screen's top-left corner (1x1 logical pixels at -10,-10,
# scaled). Then the color in the middle of its magnified pixels.
loupe_window() {
    local id owner
    for id in $(xdotool search --onlyvisible --classname '^velumo$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_TOOLTIP' || continue
        owner=$(xprop -id "$id" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$') || continue
        xwininfo -id "$owner" | grep -Eq 'geometry [0-9]+x[0-9]+\+-[0-9]+\+-[0-9]+$' &&
            { echo "$id"; return 0; }
    done
    return 1
}
loupe_middle() {
    local id
    id=$(loupe_window) || return 1
    # A 1-pixel border, then 7 magnified pixels of 8 before the middle one,
    # in logical pixels; its middle is 61 of them in.
    local at
    at=$(awk -v r="$ratio" 'BEGIN { printf "%d", 61 * r }')
    import -window "$id" ppm:- 2>/dev/null | convert ppm:- -crop "1x1+$at+$at" -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | head -n 1
}
loupe_shows() { [[ $(loupe_middle) == "$1" ]]; }
loupe_up() { loupe_window >/dev/null; }
loupe_gone() { ! loupe_up; }
ratio=$(awk -v d="$dpi" -v s="$scale" 'BEGIN { r = d / 96; r = int(r + 0.5); print r * s }')

pointer_is() { [[ $(pointer_at) == "$1" ]]; }

start_pick() { # x y
    activate
    xdotool mousemove "$1" "$2"
    xdotool key ctrl+shift+p
    wait_for 10 "the pick to start (its loupe)" loupe_up
}
end_pick() { wait_for 10 "the pick to end (its loupe gone)" loupe_gone; }

# A click takes the pixel under it.
pick_click() { # x y
    start_pick 5 5
    xdotool mousemove "$1" "$2" click 1
    end_pick
    expect_taken "$(color_of "$1" "$2")"
}

# Aims at x y, presses the keys and checks that the pointer stands on the
# pixel wanted, that the loupe shows it and that Enter takes it.
pick_keys() { # x y wanted-x wanted-y keys...
    local x=$1 y=$2 want_x=$3 want_y=$4
    shift 4
    start_pick "$x" "$y"
    local key
    for key in "$@"; do
        xdotool key "$key"
    done
    local want
    want=$(color_of "$want_x" "$want_y")
    wait_for 10 "the pointer at $want_x $want_y" pointer_is "$want_x $want_y" ||
        { echo "it stands at $(pointer_at)"; return 1; }
    wait_for 10 "the loupe to show $want" loupe_shows "$want" ||
        { echo "it shows $(loupe_middle)"; return 1; }
    xdotool key Return
    end_pick
    expect_taken "$want"
}

if [[ $mode == ratio ]]; then
    # Right of the main window and below it.
    x=$((width - 300)) y=$((height - 40))
    pick_click 1207 "$y"
    pick_click 1208 $((y + 1))
    pick_click $((width - 1)) $((height - 1))
    pick_keys "$x" "$y" $((x + 1)) "$y" Right
    pick_keys "$x" "$y" $((x - 3)) $((y + 1)) Left Left Left Down
    pick_keys "$x" "$y" $((x + 10)) $((y - 10)) shift+Right shift+Up
    pick_keys $((width - 2)) $((height - 2)) $((width - 1)) $((height - 1)) Right Down Right Down
else
    # Each monitor's last row and column.
    pick_click 1023 767
    pick_click 1823 599
    # Down from the right monitor's last rows and on past its corner: the
    # aim stays on it, never below it where no monitor shows anything.
    pick_keys 1500 590 1500 599 shift+Down
    pick_keys 1823 599 1823 599 Right Down
    # Right from the left monitor: where the right one stands beside it
    # onto that one, below it nowhere.
    pick_keys 1023 300 1024 300 Right
    pick_keys 1023 700 1023 700 Right
    # The pointer below the right monitor aims at the nearest pixel shown,
    # and the loupe and Enter agree on it; the keys move on from there.
    start_pick 1500 700
    wait_for 10 "the loupe at the nearest pixel shown" loupe_shows "$(color_of 1500 599)" ||
        { echo "it shows $(loupe_middle)"; exit 1; }
    xdotool key Return
    end_pick
    expect_taken "$(color_of 1500 599)"
    pick_keys 1500 700 1499 599 Left
fi

quit_with_alt_x "$pid"
