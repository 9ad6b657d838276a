#!/usr/bin/env bash
# Run by the decorations test while one of its windows is up, with the window's
# name and frame size: saves the compositor's picture of its whole output as
# NAME.png in $VELUMO_PICTURES (on sway also the compositor's tree of windows,
# as NAME.json) and notes the name and frame size in frames.txt there.
# $VELUMO_COMPOSITOR says whose output it is: weston or sway.
set -euo pipefail
name=$1 width=$2 height=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The test's own protocol log is for its windows alone.
unset WAYLAND_DEBUG
case $VELUMO_COMPOSITOR in
weston)
    work=$(mktemp -d)
    source "$here/weston.sh"
    screenshot "$VELUMO_PICTURES/$name.png"
    rm -rf "$work"
    ;;
sway)
    # Headless sway hands the first capture the frame it rendered last,
    # which can be from before the window came up: captures until two in a
    # row agree.
    picture=$VELUMO_PICTURES/$name.png
    grim "$picture"
    for _ in $(seq 100); do
        mv "$picture" "$picture.before"
        grim "$picture"
        cmp -s "$picture" "$picture.before" && break
        sleep 0.05
    done
    cmp -s "$picture" "$picture.before" || { echo "no two pictures of $name agree"; exit 1; }
    rm "$picture.before"
    swaymsg -t get_tree -r >"$VELUMO_PICTURES/$name.json"
    ;;
esac
echo "$name $width $height" >>"$VELUMO_PICTURES/frames.txt"
