#!/bin/sh
# Redraws loxane.ico from the tool's own loxane.svg: the sizes Windows picks
# from for title bars (16), the taskbar and Start menu (32, 48) and large
# Explorer views (256, kept as PNG as Windows Vista and later read it). Each
# raster is flattened onto the navy ground with no metadata, so the icon is
# the same bytes every time it is made.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" ../icons/loxane.svg -o "$work/rendered-$size.png"
    convert "$work/rendered-$size.png" -background '#030063' -alpha remove -alpha off -strip \
        "PNG24:$work/$size.png"
done
icotool --create --output=loxane.ico "$work/16.png" "$work/32.png" "$work/48.png" --raw="$work/256.png"
