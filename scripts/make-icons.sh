#!/usr/bin/env bash
# Renders the program icon from res/velumo.svg: the 32 x 32 palette image the
# windows show, and the PNG sizes of the hicolor theme. The results are
# committed, so only whoever changes the artwork needs rsvg-convert
# (librsvg2-bin) and ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
res=$root/res
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 256 colors with an 8-bit palette; the hicolor theme takes this one as its 32 px size.
rsvg-convert -w 32 -h 32 "$res/velumo.svg" -o "$tmp/32.png"
convert "$tmp/32.png" -alpha off +dither -colors 256 -strip -define png:color-type=3 -define png:bit-depth=8 \
    "PNG8:$res/velumo-32.png"

mkdir -p "$res/icons"
for size in 16 22 24 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$res/velumo.svg" -o "$tmp/$size.png"
    convert "$tmp/$size.png" -strip "$res/icons/velumo-$size.png"
done

# The window icon again as XPM, compiled into the program: Qt reads XPM data
# without looking for its image format plugins, which any image file would
# make it list and load at start-up.
{
    echo "/* XPM */"
    echo "/* The 32 x 32 window icon, written by scripts/make-icons.sh from velumo-32.png. */"
    convert "$res/velumo-32.png" xpm:- | sed '1d; s/^static const char \*_\[\] = {/static const char *const velumo_32_xpm[] = {/'
} >"$res/velumo-32.xpm"
