#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture of the trainer on one sheet, at the size it is shown and at four times that,
# on the colour it is shown on, to look at by eye. Needs ImageMagick (convert).
# usage: tools/contact_sheet.sh BUILD_DIR OUT.png [--marks]
# With --marks: every drawing of an IALA mark at the size it is drawn and at twice that, on white.
set -eu
build=$1
out=$2
marks=${3:-}
here=$(cd "$(dirname "$0")/.." && pwd)
render=$build/tools/icorender
icons=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

navy='rgb(0,0,128)'
blue='rgb(0,0,255)'
white='rgb(255,255,255)'
window='rgb(236,236,236)'
sheet='rgb(150,150,150)'
n=0
row=""
rows=""

# tile LABEL BACKGROUND W H PICTURE: the picture stretched to WxH on a panel of that colour, captioned.
tile() {
    n=$((n + 1))
    t=$work/tile$(printf '%03d' "$n").png
    wide=$(($3 > 96 ? $3 : 96)) # room for the caption
    convert -size "$3x$4" "xc:$2" \( "$5" -resize "$3x$4!" \) -compose over -composite \
        -background "$sheet" -gravity center -extent "${wide}x$4" \
        -gravity south -splice 0x16 -font DejaVu-Sans -pointsize 11 \
        -annotate +0+2 "$1" -bordercolor "$sheet" -border 5 "$t"
    row="$row $t"
}

# Ends the row of tiles so far.
endrow() {
    n=$((n + 1))
    r=$work/row$(printf '%03d' "$n").png
    # shellcheck disable=SC2086 # the tile list is meant to split into words
    convert -background "$sheet" -gravity south $row +append +repage "$r"
    rows="$rows $r"
    row=""
}

# icon NAME.ico BACKGROUND SIDE LARGEST_INDEX: the first image as shown, the largest at 4x.
icon() {
    tile "$1" "$2" "$3" "$3" "$icons/$1[0]"
    tile "x4" "$2" $(($3 * 4)) $(($3 * 4)) "$icons/$1[$4]"
}

# stored NAME BACKGROUND W H: the drawing rendered as shown and at 4x.
stored() {
    svg=$here/pictures/stored/$1.svg
    "$render" --png "$3x$4" "$svg" "$work/$1.png"
    "$render" --png "$(($3 * 4))x$(($4 * 4))" "$svg" "$work/$1x4.png"
    tile "$1" "$2" "$3" "$4" "$work/$1.png"
    tile "x4" "$2" $(($3 * 4)) $(($4 * 4)) "$work/$1x4.png"
}

if [ "$marks" = "--marks" ]; then
    count=0
    for svg in "$here"/pictures/marks/*.svg; do
        name=$(basename "$svg" .svg)
        count=$((count + 1))
        "$render" --png 120x160 "$svg" "$work/$name.png"
        "$render" --png 240x320 "$svg" "$work/${name}x2.png"
        tile "$name" "$white" 120 160 "$work/$name.png"
        tile "x2" "$white" 240 320 "$work/${name}x2.png"
        if [ $((count % 6)) -eq 0 ]; then endrow; fi
    done
    [ -n "$row" ] && endrow
    # shellcheck disable=SC2086 # the row list is meant to split into words
    convert -background "$sheet" $rows -append +repage "$out"
    echo "$out"
    exit 0
fi

for lamp in litew liter liteg litebu; do icon $lamp.ico "$navy" 49 5; done
endrow
for lamp in litevi litey liteb litef; do icon $lamp.ico "$navy" 49 5; done
endrow
icon CardLamp.ico "$blue" 17 4
for lamp in RedLightOn GreenLightOn WhiteLightOn YellowLightOn BlueOut; do icon $lamp.ico "$blue" 25 3; done
endrow
for name in topmark-north topmark-east topmark-south topmark-west cardlamp-unlit; do stored $name "$blue" 17 17; done
endrow
for name in body-black body-yellow body-black-yellow body-yellow-black port-starburst; do stored $name "$blue" 17 17; done
endrow
for name in port-red port-green port-white port-yellow; do stored $name "$blue" 17 17; done
stored danger "$blue" 113 57
endrow
for name in ship hand lifebuoy warning red-ensign; do stored $name "$window" 32 32; done
endrow
stored ship "$white" 34 34
stored flag-p "$window" 32 32
"$render" --png 264x246 "$here/pictures/stored/emblem.svg" "$work/emblem.png"
tile emblem "$white" 264 246 "$work/emblem.png"
endrow

# shellcheck disable=SC2086 # the row list is meant to split into words
convert -background "$sheet" $rows -append +repage "$out"
echo "$out"
