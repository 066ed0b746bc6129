#!/usr/bin/env bash
# Runs a command on a real X display: a virtual X server of the given size with the openbox window
# manager, torn down again however the command ends.
#   under-x11.sh 1024x768 [scale] -- command...
set -uo pipefail
size=$1
shift
scale=1
if [ "$1" != -- ]; then
    scale=$1
    shift
fi
shift # --

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do
    [ -s "$displayfile" ] && break
    sleep 0.05
done
export DISPLAY=":$(cat "$displayfile")"
openbox >/dev/null 2>&1 &
wm=$!
# The window manager is ready once it has named itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$@"
