#!/usr/bin/env bash
# Rasterises the drawings into the files the program carries (needs librsvg2-bin and imagemagick).
# The results are kept in the repository, so a build does not need this step.
set -euo pipefail
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
render() { rsvg-convert --zoom "$3" --background-color "$4" -o "$2" "$1"; }
for scale in 1 2; do
    suffix=$([ $scale = 1 ] && echo "" || echo "@2x")
    # The author's portrait is decoded from PNG when its window first shows.
    render pictures/author.svg "pictures/author$suffix.png" $scale white
    # What is on screen from the start, the main window's picture and the icons, is kept as raw
    # 8-bit pixels, which the program reads without decoding (see windows/Pictures.cpp); the PNG
    # files they are made from are thrown away.
    render pictures/boy.svg "$scratch/boy$suffix.png" $scale white
    render icons/form1.svg "$scratch/form1$suffix.png" $scale none
    render icons/fraction.svg "$scratch/fraction$suffix.png" $scale none
    convert "$scratch/boy$suffix.png" -depth 8 "rgb:pictures/boy$suffix.rgb"
    convert "$scratch/form1$suffix.png" -depth 8 "rgba:icons/form1$suffix.rgba"
    convert "$scratch/fraction$suffix.png" -depth 8 "rgba:icons/fraction$suffix.rgba"
done

# The application's icon for the desktop's menus, in the sizes of the hicolor theme.
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width $size --height $size --background-color none -o "icons/hicolor/$size.png" icons/fraction.svg
done
