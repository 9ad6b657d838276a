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
